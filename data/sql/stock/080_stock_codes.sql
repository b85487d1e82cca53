-- Stock codes and kit codes: the catalogue pieces of a stock door's code
-- (height class and suffix) and the kit codes of the stock kits.

-- HeightClasses: the height-class code of a stock door by product line.
-- Line is the form prefix ("Fhd" hinged, "Hyb" hybrid, "Oxb", "Hvb",
-- "Lqb", "Lmb", "Tvb", "Hvh", "Hvp"). Compare '=' matches the height
-- exactly; '>' means strictly above Height, each higher threshold
-- overriding the lower. FrameStyle 1 = framed only, 0 = the line's other
-- doors (or every door of a line that has one style).
CREATE TABLE HeightClasses (
    Line TEXT NOT NULL,
    FrameStyle INTEGER NOT NULL,
    Compare TEXT NOT NULL CHECK (Compare IN ('=', '>')),
    Height REAL NOT NULL,
    Code TEXT NOT NULL,
    PRIMARY KEY (Line, FrameStyle, Height)
);

INSERT INTO HeightClasses (Line, FrameStyle, Compare, Height, Code) VALUES
    ('Fhd', 1, '=', 65.75, 'QA'),
    ('Fhd', 1, '=', 65.9375, 'QA'),
    ('Fhd', 1, '=', 66.9375, 'QA'),
    ('Fhd', 1, '=', 70.9375, 'QAV'),
    ('Fhd', 1, '=', 74.9375, 'QAM'),
    ('Fhd', 1, '=', 79.9375, 'QAW'),
    ('Fhd', 1, '=', 83.9375, 'QAVM'),
    ('Fhd', 0, '=', 66.9375, 'QAE'),
    ('Fhd', 0, '=', 70.9375, 'QAEV'),
    ('Fhd', 0, '=', 74.9375, 'QAEM'),
    ('Fhd', 0, '=', 79.9375, 'QAEW'),
    ('Fhd', 0, '=', 83.9375, 'QAEVM'),
    ('Hyb', 0, '=', 69.3125, 'ZAEV'),
    ('Hyb', 0, '=', 73.3125, 'ZAEM'),
    ('Hyb', 0, '=', 78.3125, 'ZAEW'),
    ('Oxb', 0, '>', 0, 'GN'),
    ('Oxb', 0, '>', 57.75, 'GM'),
    ('Oxb', 0, '>', 66.75, 'GR'),
    ('Oxb', 0, '>', 71.75, 'GRM'),
    ('Hvb', 0, '>', 0, 'BN'),
    ('Hvb', 0, '>', 58.5, 'BM'),
    ('Hvb', 0, '>', 67.5, 'BR'),
    ('Hvb', 0, '>', 72.5, 'BRM'),
    ('Lqb', 0, '>', 0, 'VN'),
    ('Lqb', 0, '>', 58.25, 'VM'),
    ('Lqb', 0, '>', 67.25, 'VR'),
    ('Lqb', 0, '>', 72.25, 'VRM'),
    ('Lmb', 0, '>', 0, 'JN'),
    ('Lmb', 0, '>', 58.25, 'JM'),
    ('Lmb', 0, '>', 67.25, 'JR'),
    ('Lmb', 0, '>', 72.25, 'JRM'),
    ('Lmb', 0, '>', 76.25, 'JRW'),
    ('Tvb', 0, '>', 0, 'UN'),
    ('Tvb', 0, '>', 58, 'UR'),
    ('Tvb', 0, '>', 71, 'URM'),
    ('Tvb', 0, '>', 75, 'URW'),
    ('Hvh', 0, '>', 0, 'BD'),
    ('Hvh', 0, '>', 66, 'BDV'),
    ('Hvh', 0, '>', 70, 'BDM'),
    ('Hvp', 0, '>', 0, 'BW'),
    ('Hvp', 0, '>', 66.75, 'BWV');

-- StockSuffixes: the other letters of a stock code by product line.
--   Suffix: the suffix by handle ("C-Pull" for the hinged lines, the
--           handle style code for the bypass lines);
--   ClassPrefix: put before the height class (Tvb doors in 3/8 glass);
--   ClassSuffix: put after the height class (Lmb handle style 6).
CREATE TABLE StockSuffixes (
    Line TEXT NOT NULL,
    Kind TEXT NOT NULL CHECK (Kind IN ('Suffix', 'ClassPrefix', 'ClassSuffix')),
    KeyValue TEXT NOT NULL,
    Code TEXT NOT NULL,
    PRIMARY KEY (Line, Kind, KeyValue)
);

INSERT INTO StockSuffixes (Line, Kind, KeyValue, Code) VALUES
    ('Fhd', 'Suffix', 'C-Pull', 'CP'),
    ('Hyb', 'Suffix', 'C-Pull', 'CP'),
    ('Lqb', 'Suffix', '7', 'YT'),
    ('Lmb', 'Suffix', '4', 'YN'),
    ('Lmb', 'Suffix', '5', 'YP'),
    ('Lmb', 'Suffix', '2', 'YT'),
    ('Lmb', 'Suffix', '1', 'YK'),
    ('Lmb', 'Suffix', '3', 'YY'),
    ('Lmb', 'Suffix', '8', 'YQ'),
    ('Lmb', 'Suffix', '18', 'YF'),
    ('Lmb', 'ClassSuffix', '6', 'K'),
    ('Tvb', 'Suffix', '4', 'YN'),
    ('Tvb', 'Suffix', '1', 'YK'),
    ('Tvb', 'Suffix', '2', 'YT'),
    ('Tvb', 'ClassPrefix', '3/8', 'Z');

-- StockKitCodes: the catalogue texts of the stock kits. Kit names the kit
-- family, Height its height number (0 where none applies), WidthClass its
-- width class or variant; the finish character and suffix are appended by
-- the code.
--   Door 1..5 (36-inch KD door kits by glass height), DoorCPullSuffix,
--   CPullBase (the standard C-pull kit), CPullNeverStock (kits never
--   stocked), HybridDoor 1..2 with HybridDoorMiddle, Inline, Return,
--   TwoReturn (Small, Large), HybridInline, Adaptor, Suffix a..d (a level
--   3/16, b level 1/4, c buttress 3/16, d buttress 1/4), and the fixed
--   kit number of the 30 x 68 1/4 frameless C-pull stock door.
CREATE TABLE StockKitCodes (
    Kit TEXT NOT NULL,
    Height INTEGER NOT NULL DEFAULT 0,
    WidthClass TEXT NOT NULL DEFAULT '',
    Code TEXT NOT NULL,
    PRIMARY KEY (Kit, Height, WidthClass, Code)
);

INSERT INTO StockKitCodes (Kit, Height, WidthClass, Code) VALUES
    ('Door', 1, '36', 'VDK6336'),
    ('Door', 2, '36', 'VDK6736'),
    ('Door', 3, '36', 'VDK7136'),
    ('Door', 4, '36', 'VDK7636'),
    ('Door', 5, '36', 'VDK8036'),
    ('DoorCPullSuffix', 0, '', 'C'),
    ('CPullBase', 0, '', 'CK-6C'),
    ('CPullNeverStock', 0, '', 'CK-6D'),
    ('CPullNeverStock', 0, '', 'CK-8C'),
    ('CPullNeverStock', 0, '', 'CK-8R'),
    ('CPullNeverStock', 0, '', 'CK-6L'),
    ('CPullNeverStock', 0, '', 'CK-8S'),
    ('CPullNeverStock', 0, '', 'CK-8M'),
    ('HybridDoor', 1, '', 'VHK67'),
    ('HybridDoor', 2, '', 'VHK71'),
    ('HybridDoorMiddle', 0, '', '-36KD-'),
    ('Inline', 1, '48', 'VPK6648'),
    ('Inline', 1, '60', 'VPK6660'),
    ('Inline', 2, '48', 'VPK7048'),
    ('Inline', 2, '60', 'VPK7060'),
    ('Inline', 3, '48', 'VPK7448'),
    ('Inline', 3, '60', 'VPK7460'),
    ('Inline', 4, '60', 'VPK7960'),
    ('Return', 2, '48', 'VRK7048'),
    ('Return', 2, '60', 'VRK7060'),
    ('Return', 3, '48', 'VRK7448'),
    ('Return', 3, '60', 'VRK7460'),
    ('Return', 4, '48', 'VRK7948'),
    ('TwoReturn', 2, 'Small', 'VTK7030'),
    ('TwoReturn', 2, 'Large', 'VTK7036'),
    ('TwoReturn', 3, 'Small', 'VTK7430'),
    ('HybridInline', 1, '', 'VYK6960'),
    ('HybridInline', 2, '', 'VYK7360'),
    ('Adaptor', 1, '', 'VAK68'),
    ('Adaptor', 2, '', 'VAK72'),
    ('Adaptor', 3, '', 'VAK77'),
    ('Suffix', 0, 'a', 'LV'),
    ('Suffix', 0, 'b', 'LQ'),
    ('Suffix', 0, 'c', 'BT'),
    ('Suffix', 0, 'd', 'BQ'),
    ('SpecialFramelessDoor', 0, '', 'NKD30-68CP');
