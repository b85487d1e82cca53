-- Sample catalogue of the sliding doors and the framed hinged and pivot
-- doors: door-alone and panel-unit price rows of every bypass model, and
-- the frame extrusions of the build-door blocks by role.
--
-- Price models: Lmb 5, 48-51, 70 (door), 14 (inline), 15 (return);
-- Lqb 43, 44, 45; Oxb 4, 26, 27; Hvb 1, 24, 25; Tvb 21, 37, 54-59 (door),
-- 22/35 (inline, 1/4 and 3/8), 23/36 (return); Hvh 47; Hvp 2.
-- A door is priced in its model's own glass (Aquatex below model 5 and for
-- 43 and 47, Clear otherwise) or in KD; the glass markups lift the others.

WITH
    model(m, glass, silver, panelled) AS (VALUES
        (5, 'Clear', 612, 0), (48, 'Clear', 655, 0), (49, 'Clear', 688, 0),
        (50, 'Clear', 702, 0), (51, 'Clear', 731, 0), (70, 'Clear', 745, 0),
        (14, 'Clear', 934, 1), (15, 'Clear', 968, 1),
        (43, 'Aquatex', 544, 0), (44, 'Aquatex', 861, 1), (45, 'Aquatex', 893, 1),
        (4, 'Aquatex', 498, 0), (26, 'Aquatex', 799, 1), (27, 'Aquatex', 826, 1),
        (1, 'Aquatex', 576, 0), (24, 'Aquatex', 905, 1), (25, 'Aquatex', 938, 1),
        (21, 'Clear', 1189, 0), (37, 'Clear', 1377, 0), (54, 'Clear', 1142, 0),
        (55, 'Clear', 1120, 0), (56, 'Clear', 1080, 0), (57, 'Clear', 1330, 0),
        (58, 'Clear', 1308, 0), (59, 'Clear', 1268, 0),
        (22, 'Clear', 1744, 1), (35, 'Clear', 2016, 1), (23, 'Clear', 1802, 1),
        (36, 'Clear', 2088, 1),
        (47, 'Aquatex', 689, 0), (2, 'Aquatex', 642, 0)),
    glass(g, share) AS (VALUES ('own', 1.0), ('KD', 0.62)),
    size(hl, hh, wl, wh, extra) AS (VALUES
        (0, 72, 0, 60, 0), (72, 96, 0, 60, 0.12), (0, 72, 60, 96, 0.18), (72, 96, 60, 96, 0.30))
INSERT INTO PriceTable
SELECT m, CASE g WHEN 'own' THEN glass ELSE 'KD' END,
       CASE panelled WHEN 1 THEN CASE g WHEN 'own' THEN glass ELSE 'KD' END ELSE '' END,
       hl, hh, wl, wh, 0, CASE panelled WHEN 1 THEN 72 ELSE 0 END,
       round(silver * share * (1 + extra)), round(silver * share * (1 + extra) * 1.08),
       round(silver * share * (1 + extra) * 1.05), 0, round(silver * share * (1 + extra) * 1.15),
       'bypass sample', '2025A', 0, round(silver * share * (1 + extra) * 1.2),
       0, round(silver * share * (1 + extra) * 1.25)
FROM model CROSS JOIN glass CROSS JOIN size
ORDER BY m, g, hl, wl;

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
