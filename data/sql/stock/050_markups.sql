-- Glass markups: one row per price model and bead, one column per glass
-- named exactly as the glass; a cell is a fraction (0.3 = 30 %). The
-- hinged reader asks for bead "1/4" or "3/16", the bypass reader for the
-- door bead itself. A new glass is a new column here.
CREATE TABLE Markups (
    Model INTEGER NOT NULL,
    Bead TEXT NOT NULL,
    Aquatex REAL NOT NULL,
    Clear REAL NOT NULL,
    Rain REAL NOT NULL,
    "Pattern 62" REAL NOT NULL,
    Grey REAL NOT NULL,
    "Br Solar Cool" REAL NOT NULL,
    "Gr Solar Cool" REAL NOT NULL,
    Reeded REAL NOT NULL,
    PRIMARY KEY (Model, Bead)
);

-- Hinged models (framed units and doors are priced in Aquatex, frameless
-- in Clear; the markup lifts the other glasses to their price) and the
-- bypass and framed-door models the bypass reader names.
WITH
    model(m, aqua, clear) AS (VALUES
        (6, 0.10, 0), (10, 0.10, 0), (12, 0.10, 0), (18, 0, 0.05), (19, 0.10, 0),
        (20, 0.10, 0), (2, 0, 0.05), (47, 0, 0.05),
        (1, 0, 0.05), (24, 0, 0.05), (4, 0, 0.05), (5, 0.10, 0), (43, 0, 0.05),
        (21, 0.10, 0)),
    bead(b, extra) AS (VALUES ('1/8', 0), ('5/32', 0), ('3/16', 0), ('1/4', 0), ('3/8', 0.10))
INSERT INTO Markups
SELECT m, b, aqua + extra, clear + extra, 0.25 + extra, 0.15 + extra, 0.30 + extra,
       0.45 + extra, 0.45 + extra, 0.35 + extra
FROM model CROSS JOIN bead
ORDER BY m, b;
