-- Sample catalogue of the sliding doors and the framed hinged and pivot
-- doors: door-alone and panel-unit price rows of every bypass model, and
-- the frame extrusions of the build-door blocks by role.
--
-- Price models: Lmb 5, 48-51, 70 (door), 14 (inline), 15 (return);
-- Lqb 43, 44, 45; Oxb 4, 26, 27; Hvb 1, 24, 25; Tvb 21, 37, 54-59 (door),
-- 22/35 (inline, 1/4 and 3/8), 23/36 (return); Hvh 47; Hvp 2.
-- A door is priced in its model's own glass (Aquatex below model 5 and for
-- 43 and 47, Clear otherwise) or in KD; the glass markups lift the others.
-- A panel unit has a row for every door glass the price lookup reads for
-- its model, with panels of that glass or KD, and the all-KD row: Clear
-- and Pattern 62 (Aquatex for a stock size) for 14 and 15, every factory
-- glass for the Tvb models (the Aquatex models' Clear and KD-panel rows
-- are the framed lines', 660_bypass_form_parts.sql).

WITH
    model(m, glass, silver, family) AS (VALUES
        (5, 'Clear', 612, 'door'), (48, 'Clear', 655, 'door'), (49, 'Clear', 688, 'door'),
        (50, 'Clear', 702, 'door'), (51, 'Clear', 731, 'door'), (70, 'Clear', 745, 'door'),
        (14, 'Clear', 934, 'pattern'), (15, 'Clear', 968, 'pattern'),
        (43, 'Aquatex', 544, 'door'), (44, 'Aquatex', 861, 'aquatex'),
        (45, 'Aquatex', 893, 'aquatex'),
        (4, 'Aquatex', 498, 'door'), (26, 'Aquatex', 799, 'aquatex'),
        (27, 'Aquatex', 826, 'aquatex'),
        (1, 'Aquatex', 576, 'door'), (24, 'Aquatex', 905, 'aquatex'),
        (25, 'Aquatex', 938, 'aquatex'),
        (21, 'Clear', 1189, 'door'), (37, 'Clear', 1377, 'door'), (54, 'Clear', 1142, 'door'),
        (55, 'Clear', 1120, 'door'), (56, 'Clear', 1080, 'door'), (57, 'Clear', 1330, 'door'),
        (58, 'Clear', 1308, 'door'), (59, 'Clear', 1268, 'door'),
        (22, 'Clear', 1744, 'tevana'), (35, 'Clear', 2016, 'tevana'),
        (23, 'Clear', 1802, 'tevana'), (36, 'Clear', 2088, 'tevana'),
        (47, 'Aquatex', 689, 'door'), (2, 'Aquatex', 642, 'door')),
    -- The door and panel glass of each row ("own" the model's glass; a
    -- door alone has no panel glass) and its share of the model's price.
    glazing(family, door, panel, share) AS (VALUES
        ('door', 'own', '', 1.0), ('door', 'KD', '', 0.62),
        ('pattern', 'Clear', 'Clear', 1.0), ('pattern', 'Clear', 'KD', 0.81),
        ('pattern', 'Pattern 62', 'Pattern 62', 1.0), ('pattern', 'Pattern 62', 'KD', 0.81),
        ('pattern', 'Aquatex', 'Aquatex', 1.0), ('pattern', 'Aquatex', 'KD', 0.81),
        ('aquatex', 'Aquatex', 'Aquatex', 1.0),
        ('tevana', 'Clear', 'Clear', 1.0), ('tevana', 'Clear', 'KD', 0.81),
        ('tevana', 'Aquatex', 'Aquatex', 1.0), ('tevana', 'Aquatex', 'KD', 0.81),
        ('tevana', 'Pattern 62', 'Pattern 62', 1.0), ('tevana', 'Pattern 62', 'KD', 0.81),
        ('tevana', 'Rain', 'Rain', 1.0), ('tevana', 'Rain', 'KD', 0.81),
        ('pattern', 'KD', 'KD', 0.62), ('aquatex', 'KD', 'KD', 0.62),
        ('tevana', 'KD', 'KD', 0.62)),
    size(hl, hh, wl, wh, extra) AS (VALUES
        (0, 72, 0, 60, 0), (72, 96, 0, 60, 0.12), (0, 72, 60, 96, 0.18), (72, 96, 60, 96, 0.30))
INSERT INTO PriceTable
SELECT m, CASE door WHEN 'own' THEN glass ELSE door END, panel,
       hl, hh, wl, wh, 0, CASE family WHEN 'door' THEN 0 ELSE 72 END,
       round(silver * share * (1 + extra)), round(silver * share * (1 + extra) * 1.08),
       round(silver * share * (1 + extra) * 1.05), 0, round(silver * share * (1 + extra) * 1.15),
       'bypass sample', '2025A', 0, round(silver * share * (1 + extra) * 1.2),
       0, round(silver * share * (1 + extra) * 1.25)
FROM model JOIN glazing USING (family) CROSS JOIN size
ORDER BY m, door, panel, hl, wl;

INSERT INTO PriceTable1 SELECT * FROM PriceTable WHERE Description = 'bypass sample';
UPDATE PriceTable1 SET Revision = '2024B' WHERE Description = 'bypass sample';

INSERT INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('OxbRail', '', 'KVB101', 'Ormane door rail'),
    ('OxbStile', '', 'KVB102', 'Ormane door stile'),
    ('LqbRail', '', 'KVB201', 'Lumora framed door rail'),
    ('LqbStile', '', 'KVB202', 'Lumora framed door stile'),
    ('HvbRail', '', 'KVB301', 'Halvern door rail'),
    ('HvbStile', '', 'KVB302', 'Halvern door stile'),
    ('HvbMagStile', '', 'KVB303', 'Halvern magnetic stile'),
    ('HvbHingeJamb', '', 'KVB304', 'Halvern hinge jamb'),
    ('HvbHingeStile', '', 'KVB305', 'Halvern hinge stile');
