-- Axlara orders the hinged door's hardware beside its pivots: Swingara's
-- roles but the hinges, and the open-front beveled glass-to-glass clamps
-- its rules list by the GTG option.
INSERT INTO TvnPartRoles (Program, Role, Part)
    SELECT 'Axlara', Role, Part FROM TvnPartRoles
    WHERE Program = 'Swingara' AND Role NOT LIKE '%hinge%';
INSERT INTO TvnPartRoles (Program, Role, Part) VALUES
    ('Axlara', 'Glass clamp open beveled 180', 'TVC380'),
    ('Axlara', 'Glass clamp open beveled 90', 'TVC390'),
    ('Axlara', 'Glass clamp open beveled 135', 'TVC335');

-- Axlara's header bar is Swingara's under a code of its own with a leading
-- "*", which the cut sheet and the parts view leave out.
INSERT INTO TvnParts (PartNumber, Description, Price0, Part0, Price2, Part2, Price9, Part9, Price8, Part8, Price11, Part11, Price12, Part12, Price13, Part13, Price14, Part14, MaxLength)
    SELECT '*' || PartNumber, Description, Price0, Part0, Price2, Part2, Price9, Part9, Price8, Part8, Price11, Part11, Price12, Part12, Price13, Part13, Price14, Part14, MaxLength
    FROM TvnParts WHERE PartNumber = 'TVA100';
INSERT INTO TvnParts1 (PartNumber, Description, Price0, Part0, Price2, Part2, Price9, Part9, Price8, Part8, Price11, Part11, Price12, Part12, Price13, Part13, Price14, Part14, MaxLength)
    SELECT '*' || PartNumber, Description, Price0, Part0, Price2, Part2, Price9, Part9, Price8, Part8, Price11, Part11, Price12, Part12, Price13, Part13, Price14, Part14, MaxLength
    FROM TvnParts1 WHERE PartNumber = 'TVA100';
UPDATE TvnPartRoles SET Part = '*TVA100' WHERE Program = 'Axlara' AND Role = 'Header bar';

-- Its clear 3/8 stock door lite, sold without finish.
INSERT INTO TvnParts (PartNumber, Description, Price0, Part0, Price2, Part2, Price9, Part9, Price8, Part8, Price11, Part11, Price12, Part12, Price13, Part13, Price14, Part14, MaxLength) VALUES
    ('TV29578P38', 'Stock pivot-hinge door glass, clear 3/8, 29 5/8 x 78 1/4', 232.00, '', 232.00, '', 232.00, '', 232.00, '', 232.00, '', 232.00, '', 232.00, '', 232.00, '', 0.00);
INSERT INTO TvnParts1 (PartNumber, Description, Price0, Part0, Price2, Part2, Price9, Part9, Price8, Part8, Price11, Part11, Price12, Part12, Price13, Part13, Price14, Part14, MaxLength)
    SELECT PartNumber, Description, round(Price0 * 0.95, 2), Part0, round(Price2 * 0.95, 2), Part2, round(Price9 * 0.95, 2), Part9, round(Price8 * 0.95, 2), Part8, round(Price11 * 0.95, 2), Part11, round(Price12 * 0.95, 2), Part12, round(Price13 * 0.95, 2), Part13, round(Price14 * 0.95, 2), Part14, MaxLength
    FROM TvnParts WHERE PartNumber = 'TV29578P38';
