-- Stock sizes: the doors the maker keeps in stock. Read by position:
--   0 ModelDescription (stock model number), 1 Width, 2 Height (exact
--   inches), 3 GlassType ("KD" = no glass), 7 handle length of sliding
--   doors with handles through the glass (0 none), 8 silver, 9 gold,
--   10 satin, 11 nic, 13 orb, 14 bb ("X" = stocked in that finish; Matte
--   Black and Custom Painted doors go by the silver column), 15 bead.
-- Stock_Sizes is in force from the switch date of Control on, Stock_Sizes1
-- before it; the stock-door suggestion always reads Stock_Sizes.
--
-- Stock models of the sample (the hinged lines): 18 framed door, 38 framed
-- C-pull door, 19 frameless door, 20 frameless C-pull door, 60 hybrid
-- C-pull door. Later lines add their own models' rows.

CREATE TABLE Stock_Sizes (
    ModelDescription INTEGER NOT NULL,
    Width REAL NOT NULL,
    Height REAL NOT NULL,
    GlassType TEXT NOT NULL,
    Description TEXT NOT NULL,
    Series TEXT NOT NULL,
    Handle TEXT NOT NULL,
    HandleLength REAL NOT NULL,
    silver TEXT NOT NULL,
    gold TEXT NOT NULL,
    satin TEXT NOT NULL,
    nic TEXT NOT NULL,
    Spare TEXT NOT NULL,
    orb TEXT NOT NULL,
    bb TEXT NOT NULL,
    bead TEXT NOT NULL
);

CREATE TABLE Stock_Sizes1 (
    ModelDescription INTEGER NOT NULL,
    Width REAL NOT NULL,
    Height REAL NOT NULL,
    GlassType TEXT NOT NULL,
    Description TEXT NOT NULL,
    Series TEXT NOT NULL,
    Handle TEXT NOT NULL,
    HandleLength REAL NOT NULL,
    silver TEXT NOT NULL,
    gold TEXT NOT NULL,
    satin TEXT NOT NULL,
    nic TEXT NOT NULL,
    Spare TEXT NOT NULL,
    orb TEXT NOT NULL,
    bb TEXT NOT NULL,
    bead TEXT NOT NULL
);

-- Stock heights are the hinged and hybrid unit heights. Framed doors carry
-- 3/16 glass, frameless and hybrid doors 1/4.
CREATE TEMP TABLE stock_model (m INTEGER, descr TEXT, series TEXT, handle TEXT, heights TEXT,
                               glasses TEXT, bead TEXT);
INSERT INTO stock_model VALUES
    (18, 'Framed door', 'Framed', 'Standard', 'framed', 'hinged', '3/16'),
    (38, 'Framed C-pull door', 'Framed', 'C-Pull', 'framed', 'hinged', '3/16'),
    (19, 'Frameless door', 'Frameless', 'Standard', 'frameless', 'hinged', '1/4'),
    (20, 'Frameless C-pull door', 'Frameless', 'C-Pull', 'frameless', 'hinged', '1/4'),
    (60, 'Hybrid C-pull door', 'Hybrid', 'C-Pull', 'hybrid', 'hybrid', '1/4');

CREATE TEMP TABLE stock_height (kind TEXT, h REAL);
INSERT INTO stock_height VALUES
    ('framed', 65.75), ('framed', 65.9375), ('framed', 66.9375), ('framed', 70.9375),
    ('framed', 74.9375), ('framed', 79.9375), ('framed', 83.9375),
    ('frameless', 66.9375), ('frameless', 70.9375), ('frameless', 74.9375),
    ('frameless', 79.9375), ('frameless', 83.9375),
    ('hybrid', 69.3125), ('hybrid', 73.3125), ('hybrid', 78.3125);

CREATE TEMP TABLE stock_glass (kind TEXT, g TEXT);
INSERT INTO stock_glass VALUES
    ('hinged', 'KD'), ('hinged', 'Clear'), ('hinged', 'Aquatex'), ('hinged', 'Rain'),
    ('hinged', 'Pattern 62'),
    ('hybrid', 'KD'), ('hybrid', 'Clear'), ('hybrid', 'Rain');

CREATE TEMP TABLE stock_width (w REAL);
INSERT INTO stock_width VALUES (24), (27), (29.5), (30), (33), (36);

-- Silver, Brushed Nickel and O R Bronze in every size; Gold and Satin
-- Silver up to 33 wide and 74 15/16 high; Brushed Bronze only without
-- glass; hybrid doors in Silver, Brushed Nickel and O R Bronze only.
INSERT INTO Stock_Sizes
SELECT m.m, w.w, h.h, g.g, m.descr, m.series, m.handle, 0,
       'X',
       CASE WHEN m.series <> 'Hybrid' AND w.w <= 33 AND h.h <= 74.9375 THEN 'X' ELSE '' END,
       CASE WHEN m.series <> 'Hybrid' AND w.w <= 33 AND h.h <= 74.9375 THEN 'X' ELSE '' END,
       'X', '', 'X',
       CASE WHEN m.series <> 'Hybrid' AND g.g = 'KD' THEN 'X' ELSE '' END,
       m.bead
FROM stock_model m
JOIN stock_height h ON h.kind = m.heights
JOIN stock_glass g ON g.kind = m.glasses
CROSS JOIN stock_width w
ORDER BY m.m, h.h, w.w, g.g;

-- The earlier list had no 29 1/2 doors and no hybrid doors.
INSERT INTO Stock_Sizes1
SELECT * FROM Stock_Sizes WHERE Width <> 29.5 AND ModelDescription <> 60;

DROP TABLE stock_width;
DROP TABLE stock_glass;
DROP TABLE stock_height;
DROP TABLE stock_model;
