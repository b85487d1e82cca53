-- Customer glass prices: dollars per square foot of each glass, and the
-- price of each fabrication item. Read by position: 1 the name, 2 the
-- price. "KD" (customer-supplied glass) has no row by design.
CREATE TABLE GlassPrices (
    GlassID INTEGER PRIMARY KEY,
    GlassName TEXT NOT NULL,
    Price REAL NOT NULL,
    Unit TEXT NOT NULL
);

INSERT INTO GlassPrices (GlassID, GlassName, Price, Unit) VALUES
    (1, 'Clear', 9.50, 'sq ft'),
    (2, 'Grey', 14.25, 'sq ft'),
    (3, 'Rain', 16.80, 'sq ft'),
    (4, 'Aquatex', 15.40, 'sq ft'),
    (5, 'Pattern 62', 13.90, 'sq ft'),
    (6, 'Br Solar Cool', 21.60, 'sq ft'),
    (7, 'Gr Solar Cool', 21.60, 'sq ft'),
    (8, 'Reeded', 18.75, 'sq ft'),
    (20, 'Hole', 12.50, 'each'),
    (21, 'Notch', 28.00, 'each'),
    (22, 'NotchFab', 18.00, 'each'),
    (23, 'OutSq', 22.00, 'each'),
    (24, 'Miter', 3.25, 'inch');
