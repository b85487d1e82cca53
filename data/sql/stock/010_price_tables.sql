-- Price tables: one row per price model, door glass, panel glass and size
-- range. The lookups read the columns by position:
--   0 ModelIndex, 1 Field1 (door glass), 2 PanelGlass,
--   3/4 height range (low < h <= high), 5/6 width range (low < w <= high),
--   7/8 panel-size range (low <= s <= high),
--   9 Silver, 10 Gold, 11/12 base columns for finishes without a price of
--   their own, 13 Brushed Nickel, 16 Satin Silver, 17 O R Bronze,
--   18 Brushed Bronze, 19 Matte Black (dollars; 0 = no own price).
-- PriceTable is the list in force from the switch date of Control on,
-- PriceTable1 the list before it. The start-up load orders the rows by
-- ModelIndex, Field1; the first row that fits wins, so the rows of one
-- model and glass must not overlap.
--
-- Models of the sample (the hinged lines):
--   18 framed door, 19 frameless door, 20 frameless C-pull door,
--   6 door + 1 inline, 8 door + 2 inlines, 10 door + return,
--   12 door + inline + return, 16 door + 2 returns,
--   61 hybrid door + inlines, 62 hybrid door + inline + return,
--   28 stand-alone door adaptor (by height), 29 fixed panels (by mean
--   panel area in square inches), 100..141 hardware priced as models.
-- Later lines add their own models' rows.

CREATE TABLE PriceTable (
    ModelIndex INTEGER NOT NULL,
    Field1 TEXT NOT NULL,
    PanelGlass TEXT NOT NULL,
    HeightLow REAL NOT NULL,
    HeightHigh REAL NOT NULL,
    WidthLow REAL NOT NULL,
    WidthHigh REAL NOT NULL,
    PanelLow REAL NOT NULL,
    PanelHigh REAL NOT NULL,
    Silver REAL NOT NULL,
    Gold REAL NOT NULL,
    FinishBase REAL NOT NULL,
    FinishBaseAlt REAL NOT NULL,
    BrushedNickel REAL NOT NULL,
    Description TEXT NOT NULL,
    Revision TEXT NOT NULL,
    SatinSilver REAL NOT NULL,
    ORBronze REAL NOT NULL,
    BrushedBronze REAL NOT NULL,
    MatteBlack REAL NOT NULL
);

CREATE TABLE PriceTable1 (
    ModelIndex INTEGER NOT NULL,
    Field1 TEXT NOT NULL,
    PanelGlass TEXT NOT NULL,
    HeightLow REAL NOT NULL,
    HeightHigh REAL NOT NULL,
    WidthLow REAL NOT NULL,
    WidthHigh REAL NOT NULL,
    PanelLow REAL NOT NULL,
    PanelHigh REAL NOT NULL,
    Silver REAL NOT NULL,
    Gold REAL NOT NULL,
    FinishBase REAL NOT NULL,
    FinishBaseAlt REAL NOT NULL,
    BrushedNickel REAL NOT NULL,
    Description TEXT NOT NULL,
    Revision TEXT NOT NULL,
    SatinSilver REAL NOT NULL,
    ORBronze REAL NOT NULL,
    BrushedBronze REAL NOT NULL,
    MatteBlack REAL NOT NULL
);

-- The start-up load reads both lists in the lookups' order; the index
-- spares it a sort on every start (rows that tie stay in table order).
CREATE INDEX PriceTable_Order ON PriceTable (ModelIndex, Field1);
CREATE INDEX PriceTable1_Order ON PriceTable1 (ModelIndex, Field1);

-- Generated rows. A row's Silver price is the model's base, plus a rate
-- per inch of the width band's top and of the panel band's top, plus a
-- step per height band, plus the door and panel glass adders; the other
-- finishes follow from Silver by fixed ratios. A ratio of 0 means the
-- model has no price of its own in that finish.
CREATE TEMP TABLE price_model (
    m INTEGER, descr TEXT, base REAL, per_w REAL, per_p REAL, per_h REAL,
    widths TEXT, heights TEXT, panels TEXT, glasses TEXT,
    gold REAL, satin REAL, bb REAL, orb REAL, nic REAL, black REAL
);
INSERT INTO price_model VALUES
    (18, 'Framed door', 420, 8.0, 0, 32, 'door', 'hinged', 'none', 'door', 1.12, 1.06, 1.28, 1.24, 1.18, 1.20),
    (19, 'Frameless door', 560, 10.5, 0, 40, 'door', 'hinged', 'none', 'door', 1.12, 1.06, 1.28, 1.24, 1.18, 1.20),
    (20, 'Frameless C-pull door', 656, 10.5, 0, 40, 'door', 'hinged', 'none', 'door', 1.12, 1.06, 1.28, 1.24, 1.18, 1.20),
    (6, 'Door and inline', 780, 9.2, 0, 36, 'unit', 'hinged', 'none', 'unit', 1.12, 1.06, 1.28, 1.24, 1.18, 1.20),
    (8, 'Door and inlines', 960, 9.6, 0, 40, 'unit', 'hinged', 'none', 'unit', 1.12, 1.06, 1.28, 1.24, 1.18, 1.20),
    (10, 'Door and return', 900, 10.0, 8.5, 38, 'narrow', 'hinged', 'return', 'unit', 1.12, 1.06, 1.28, 1.24, 1.18, 1.20),
    (12, 'Door, inline and return', 1180, 9.4, 8.5, 44, 'unit', 'hinged', 'return', 'unit', 1.12, 1.06, 1.28, 1.24, 1.18, 1.20),
    (16, 'Door and two returns', 1320, 10.0, 17.0, 48, 'narrow', 'hinged', 'return', 'unit', 1.12, 1.06, 1.28, 1.24, 1.18, 1.20),
    (61, 'Hybrid door and inlines', 1240, 11.0, 0, 50, 'unit', 'hybrid', 'none', 'hybrid', 0, 0, 0, 1.24, 1.18, 1.20),
    (62, 'Hybrid door, inline and return', 1520, 11.0, 9.0, 56, 'unit', 'hybrid', 'return', 'hybrid', 0, 0, 0, 1.24, 1.18, 1.20);

-- Height bands end on the stock unit heights.
CREATE TEMP TABLE height_band (kind TEXT, lo REAL, hi REAL, step INTEGER);
INSERT INTO height_band VALUES
    ('hinged', 0, 66.9375, 0), ('hinged', 66.9375, 70.9375, 1),
    ('hinged', 70.9375, 74.9375, 2), ('hinged', 74.9375, 79.9375, 3),
    ('hinged', 79.9375, 83.9375, 4), ('hinged', 83.9375, 90, 5),
    ('hinged', 90, 96, 6),
    ('hybrid', 0, 69.3125, 0), ('hybrid', 69.3125, 73.3125, 1),
    ('hybrid', 73.3125, 78.3125, 2), ('hybrid', 78.3125, 84, 3),
    ('hybrid', 84, 96, 4);

-- Width bands: doors (and French door pairs) to 84, units to 120, units
-- priced on the door width alone to 60.
CREATE TEMP TABLE width_band (kind TEXT, lo REAL, hi REAL);
WITH RECURSIVE
    door(lo) AS (SELECT 18 UNION ALL SELECT lo + 3 FROM door WHERE lo + 3 < 48),
    wide(lo) AS (SELECT 48 UNION ALL SELECT lo + 6 FROM wide WHERE lo + 6 < 84),
    unit(lo) AS (SELECT 24 UNION ALL SELECT lo + 6 FROM unit WHERE lo + 6 < 120),
    narrow(lo) AS (SELECT 18 UNION ALL SELECT lo + 3 FROM narrow WHERE lo + 3 < 48)
INSERT INTO width_band
    SELECT 'door', 0, 18 UNION ALL
    SELECT 'door', lo, lo + 3 FROM door UNION ALL
    SELECT 'door', lo, lo + 6 FROM wide UNION ALL
    SELECT 'unit', 0, 24 UNION ALL
    SELECT 'unit', lo, lo + 6 FROM unit UNION ALL
    SELECT 'narrow', 0, 18 UNION ALL
    SELECT 'narrow', lo, lo + 3 FROM narrow UNION ALL
    SELECT 'narrow', 48, 60;

-- Panel (return) bands fit on both bounds; a panel size can be a 32nd
-- (the mean of two returns), so each band starts a 64th above the last.
CREATE TEMP TABLE panel_band (kind TEXT, lo REAL, hi REAL);
INSERT INTO panel_band VALUES
    ('none', 0, 0),
    ('return', 0, 18), ('return', 18.015625, 30), ('return', 30.015625, 42),
    ('return', 42.015625, 60), ('return', 60.015625, 72);

-- Glass pairs each model is looked up with (door glass, panel glass) and
-- their adders. Unit models see the door glass as Clear or Aquatex (other
-- glasses are priced as Clear and carry a markup) and the panel glass as
-- KD or the door's glass; hybrid doors come in KD, Clear and Rain.
CREATE TEMP TABLE glass_pair (kind TEXT, door TEXT, panel TEXT, adder REAL);
INSERT INTO glass_pair VALUES
    ('door', 'KD', '', -95), ('door', 'Clear', '', 0),
    ('door', 'Aquatex', '', 38), ('door', 'Pattern 62', '', 52),
    ('door', 'Rain', '', 74),
    ('unit', 'KD', 'KD', -155), ('unit', 'Clear', 'KD', -60),
    ('unit', 'Clear', 'Clear', 0), ('unit', 'Aquatex', 'KD', -22),
    ('unit', 'Aquatex', 'Aquatex', 68),
    ('hybrid', 'KD', 'KD', -170), ('hybrid', 'Clear', 'KD', -66),
    ('hybrid', 'Clear', 'Clear', 0), ('hybrid', 'Rain', 'KD', 8),
    ('hybrid', 'Rain', 'Rain', 130);

CREATE TEMP TABLE price_row AS
SELECT m.m AS m, g.door AS door, g.panel AS panel,
       h.lo AS hlo, h.hi AS hhi, w.lo AS wlo, w.hi AS whi, p.lo AS plo, p.hi AS phi,
       ROUND(m.base + m.per_w * w.hi + m.per_p * p.hi + m.per_h * h.step + g.adder) AS silver,
       m.descr AS descr, m.gold AS gold, m.satin AS satin, m.bb AS bb, m.orb AS orb,
       m.nic AS nic, m.black AS black
FROM price_model m
JOIN glass_pair g ON g.kind = m.glasses
JOIN height_band h ON h.kind = m.heights
JOIN width_band w ON w.kind = m.widths
JOIN panel_band p ON p.kind = m.panels;

-- Adaptor of a stand-alone door: by height only.
INSERT INTO price_row
SELECT 28, 'KD', '', lo, hi, 0, 999, 0, 999, 64 + 4 * step, 'Door adaptor',
       1.12, 1.06, 1.28, 1.24, 1.18, 1.20
FROM height_band WHERE kind = 'hinged';

-- Fixed panels: by the mean panel area in square inches.
WITH RECURSIVE area(lo) AS (SELECT 0 UNION ALL SELECT lo + 720 FROM area WHERE lo + 720 < 11520)
INSERT INTO price_row
SELECT 29, 'KD', '', 0, 999, lo, lo + 720, 0, 999, ROUND(190 + 0.11 * (lo + 720)), 'Fixed panels',
       1.12, 1.06, 1.28, 1.24, 1.18, 1.20
FROM area;

-- Hardware priced as models: one row each, any size.
INSERT INTO price_row (m, door, panel, hlo, hhi, wlo, whi, plo, phi, silver, descr,
                       gold, satin, bb, orb, nic, black)
SELECT column1, 'KD', '', 0, 999, 0, 999, 0, 999, column2, column3,
       1.12, column4, column5, 1.24, 1.18, 1.20
FROM (VALUES
    (100, 96, 'Standard C-pull kit', 1.06, 1.28),
    (101, 128, 'C-pull kit 8', 1.06, 1.28),
    (102, 146, 'C-pull kit D', 1.06, 1.28),
    (103, 118, 'C-pull kit C', 1.06, 1.28),
    (104, 152, 'C-pull kit L', 1.06, 1.28),
    (134, 139, 'C-pull kit S', 1.06, 1.28),
    (135, 161, 'C-pull kit M', 1.06, 1.28),
    (110, 214, 'C-pull and 18 towel bar', 1.06, 1.28),
    (111, 226, 'C-pull and 20 towel bar', 1.06, 1.28),
    (112, 241, 'C-pull and 24 towel bar', 1.06, 1.28),
    (120, 118, 'Towel bar 18', 1.06, 1.28),
    (121, 124, 'Towel bar 20', 1.06, 1.28),
    (122, 133, 'Towel bar 24', 1.06, 1.28),
    (123, 141, 'Towel bar 27', 1.06, 1.28),
    (124, 164, 'Towel bar 24, kit D', 1.06, 1.28),
    (125, 181, 'Towel bar 30, kit D', 1.06, 1.28),
    (126, 171, 'Towel bar 18, kit L', 1.06, 1.28),
    (127, 189, 'Towel bar 24, kit L', 1.06, 1.28),
    -- The mullion is not made in Satin Silver or Brushed Bronze.
    (140, 86, 'Mullion', 0, 0),
    (141, 42, 'Mullion tape', 1.06, 1.28));

-- Matte Black has its own column in the current list; the earlier list
-- priced it from Brushed Nickel (column 19 left 0).
INSERT INTO PriceTable
SELECT m, door, panel, hlo, hhi, wlo, whi, plo, phi,
       silver, ROUND(silver * gold), ROUND(silver * 0.92), ROUND(silver * 1.30),
       ROUND(silver * nic), descr, '2025A',
       ROUND(silver * satin), ROUND(silver * orb), ROUND(silver * bb), ROUND(silver * black)
FROM price_row
ORDER BY m, door, panel, hlo, wlo, plo;

INSERT INTO PriceTable1
SELECT ModelIndex, Field1, PanelGlass, HeightLow, HeightHigh, WidthLow, WidthHigh,
       PanelLow, PanelHigh, ROUND(Silver * 0.96), ROUND(Gold * 0.96),
       ROUND(FinishBase * 0.96), ROUND(FinishBaseAlt * 0.96), ROUND(BrushedNickel * 0.96),
       Description, '2024B', ROUND(SatinSilver * 0.96), ROUND(ORBronze * 0.96),
       ROUND(BrushedBronze * 0.96), 0
FROM PriceTable;

DROP TABLE price_row;
DROP TABLE glass_pair;
DROP TABLE panel_band;
DROP TABLE width_band;
DROP TABLE height_band;
DROP TABLE price_model;
