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
