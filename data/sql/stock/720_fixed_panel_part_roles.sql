-- The fixed-panel program's parts: the open-front glass-to-glass clamps it
-- lists by the unit's option, and its part roles. It orders the hardware
-- of the hinged program's rows that have no door in them, under the same
-- codes.

INSERT INTO TvnParts (PartNumber, Description, Price0, Part0, Price2, Part2, Price9, Part9, Price8, Part8, Price11, Part11, Price12, Part12, Price13, Part13, Price14, Part14, MaxLength) VALUES
    ('TVC380', 'Open-front glass-to-glass clamp 180', 21.00, '-CH', 24.15, '-PB', 23.10, '-BN', 25.20, '-ORB', 25.20, '-PN', 25.20, '-PB', 26.25, '-MB', NULL, NULL, 0.00),
    ('TVC390', 'Open-front glass-to-glass clamp 90', 23.00, '-CH', 26.45, '-PB', 25.30, '-BN', 27.60, '-ORB', 27.60, '-PN', 27.60, '-PB', 28.75, '-MB', NULL, NULL, 0.00),
    ('TVC335', 'Open-front glass-to-glass clamp 135', 25.00, '-CH', 28.75, '-PB', 27.50, '-BN', 30.00, '-ORB', 30.00, '-PN', 30.00, '-PB', 31.25, '-MB', NULL, NULL, 0.00);

INSERT INTO TvnPartRoles (Program, Role, Part)
    SELECT 'Fixara', Role, Part FROM TvnPartRoles
    WHERE Program = 'Swingara' AND (
        Role LIKE 'Sleeve over %' OR Role LIKE 'Towel bar %' OR Role = 'Robe hook'
        OR Role LIKE 'Header %' OR Role LIKE 'Channel %'
        OR Role LIKE 'Wall clamp %' OR Role LIKE 'Large wall clamp%' OR Role LIKE 'Glass clamp %'
        OR Role IN ('Panel clips', 'Offset clip', 'Install pack')
        OR Role LIKE 'Extra hardware %' OR Role LIKE 'Cut length family%')
      AND Role NOT IN ('Towel bar deluxe 24', 'Towel bar deluxe 30', 'Towel bar ladder 18',
                       'Towel bar ladder 24', 'Opening header bar', 'Opening header precut');

INSERT INTO TvnPartRoles (Program, Role, Part) VALUES
    ('Fixara', 'Glass clamp open beveled 180', 'TVC380'),
    ('Fixara', 'Glass clamp open beveled 90', 'TVC390'),
    ('Fixara', 'Glass clamp open beveled 135', 'TVC335');
