-- The pivot door's parts: its pivot sets by glass thickness, the top
-- fittings of its three door styles, the coloured and non-centering base
-- plates and its two stock door lites (clear 3/8, 29 5/8 wide, 69 7/8 and
-- 77 7/8 high, with the 8in pull), and its part roles. It orders the
-- hinged program's door and panel hardware under the same codes, and the
-- open-front glass-to-glass clamps by the unit's option.

INSERT INTO TvnParts (PartNumber, Description, Price0, Part0, Price2, Part2, Price9, Part9, Price8, Part8, Price11, Part11, Price12, Part12, Price13, Part13, Price14, Part14, MaxLength) VALUES
    ('TVH700', 'Pivot set, 3/8 glass', 88.00, '-CH', NULL, NULL, 101.20, '-BN', 105.60, '-ORB', 105.60, '-PN', NULL, NULL, 110.00, '-MB', NULL, NULL, 0.00),
    ('TVH702', 'Pivot set, 1/2 glass', 96.00, '-CH', NULL, NULL, 110.40, '-BN', 115.20, '-ORB', 115.20, '-PN', NULL, NULL, 120.00, '-MB', NULL, NULL, 0.00),
    ('TVH710', 'Top pivot fitting, wall block', 34.00, '-CH', NULL, NULL, 39.10, '-BN', 40.80, '-ORB', 40.80, '-PN', NULL, NULL, 42.50, '-MB', NULL, NULL, 0.00),
    ('TVH720', 'Top pivot fitting, soffit', 28.00, '-CH', NULL, NULL, 32.20, '-BN', 33.60, '-ORB', 33.60, '-PN', NULL, NULL, 35.00, '-MB', NULL, NULL, 0.00),
    ('TVH730', 'Top pivot fitting, header', 31.00, '-CH', NULL, NULL, 35.65, '-BN', 37.20, '-ORB', 37.20, '-PN', NULL, NULL, 38.75, '-MB', NULL, NULL, 0.00),
    ('*TVH741', 'Pivot base plate, beige', 12.00, '', NULL, NULL, 12.00, '', 12.00, '', 12.00, '', NULL, NULL, 12.00, '', NULL, NULL, 0.00),
    ('*TVH742', 'Pivot base plate, grey', 12.00, '', NULL, NULL, 12.00, '', 12.00, '', 12.00, '', NULL, NULL, 12.00, '', NULL, NULL, 0.00),
    ('*TVH743', 'Pivot base plate, black', 12.00, '', NULL, NULL, 12.00, '', 12.00, '', 12.00, '', NULL, NULL, 12.00, '', NULL, NULL, 0.00),
    ('*TVH744', 'Pivot base plate, non-centering white', 14.00, '', NULL, NULL, 14.00, '', 14.00, '', 14.00, '', NULL, NULL, 14.00, '', NULL, NULL, 0.00),
    ('*TVH745', 'Pivot base plate, non-centering black', 14.00, '', NULL, NULL, 14.00, '', 14.00, '', 14.00, '', NULL, NULL, 14.00, '', NULL, NULL, 0.00),
    ('*TP29569C38', 'Stock pivot door glass, clear 3/8, 29 5/8 x 69 7/8', 210.00, '', NULL, NULL, 210.00, '', 210.00, '', 210.00, '', NULL, NULL, 210.00, '', NULL, NULL, 0.00),
    ('*TP29577C38', 'Stock pivot door glass, clear 3/8, 29 5/8 x 77 7/8', 230.00, '', NULL, NULL, 230.00, '', 230.00, '', 230.00, '', NULL, NULL, 230.00, '', NULL, NULL, 0.00);

INSERT INTO TvnPartRoles (Program, Role, Part)
    SELECT 'Turnara', Role, Part FROM TvnPartRoles
    WHERE Program = 'Swingara'
      AND Role NOT LIKE 'Wall hinge %' AND Role NOT LIKE 'Glass hinge %'
      AND Role NOT LIKE 'Transom %';

INSERT INTO TvnPartRoles (Program, Role, Part) VALUES
    ('Turnara', 'Pivot set 3/8', 'TVH700'),
    ('Turnara', 'Pivot set 1/2', 'TVH702'),
    ('Turnara', 'Top fitting wall block', 'TVH710'),
    ('Turnara', 'Top fitting soffit', 'TVH720'),
    ('Turnara', 'Top fitting header', 'TVH730'),
    ('Turnara', 'Base plate beige', '*TVH741'),
    ('Turnara', 'Base plate grey', '*TVH742'),
    ('Turnara', 'Base plate black', '*TVH743'),
    ('Turnara', 'Base plate non-centering white', '*TVH744'),
    ('Turnara', 'Base plate non-centering black', '*TVH745'),
    ('Turnara', 'Glass clamp open beveled 180', 'TVC380'),
    ('Turnara', 'Glass clamp open beveled 90', 'TVC390'),
    ('Turnara', 'Glass clamp open beveled 135', 'TVC335');
