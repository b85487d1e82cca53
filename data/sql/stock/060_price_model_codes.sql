-- Price model codes: the four characters of a unit's price model code (and
-- the order's part number) are two letters for the price model, a finish
-- letter and a glass digit.
--
-- PriceModelCodes: the two letters of each price model. The first names the
-- product family, the second the layout; several models share a code.
-- DoorStyle 0 = any style; the models with two codes have one row for
-- DoorStyle 1 (framed) and one with DoorStyle 2 for every other style.
CREATE TABLE PriceModelCodes (
    ModelIndex INTEGER NOT NULL,
    DoorStyle INTEGER NOT NULL DEFAULT 0,
    Letters TEXT NOT NULL CHECK (length(Letters) = 2),
    Description TEXT NOT NULL,
    PRIMARY KEY (ModelIndex, DoorStyle)
);

-- Families: B framed bypass (Hvb), P framed pivot door, O framed bypass
-- (Oxb), M frameless bypass (Lmb), H hinged framed, N hinged frameless,
-- K fixed panels, T heavy-glass frameless bypass (Tvb), Q framed bypass
-- (Lqb), D framed hinged door (Hvh), Y hybrid.
INSERT INTO PriceModelCodes (ModelIndex, DoorStyle, Letters, Description) VALUES
    (1, 0, 'BB', 'Framed bypass'),
    (2, 0, 'PA', 'Framed pivot door'),
    (3, 0, 'OX', 'Framed bypass, extra panel'),
    (4, 0, 'OB', 'Framed bypass'),
    (5, 0, 'MB', 'Frameless bypass'),
    (6, 1, 'HI', 'Framed door and inline'),
    (6, 2, 'NI', 'Frameless door and inline'),
    (8, 1, 'HJ', 'Framed door and inlines'),
    (8, 2, 'NJ', 'Frameless door and inlines'),
    (10, 1, 'HR', 'Framed door and return'),
    (10, 2, 'NR', 'Frameless door and return'),
    (12, 1, 'HS', 'Framed door, inline and return'),
    (12, 2, 'NS', 'Frameless door, inline and return'),
    (14, 0, 'MI', 'Frameless bypass and inline'),
    (15, 0, 'MI', 'Frameless bypass and inline'),
    (16, 1, 'HU', 'Framed door and two returns'),
    (16, 2, 'NU', 'Frameless door and two returns'),
    (18, 0, 'HA', 'Framed door'),
    (19, 0, 'NA', 'Frameless door'),
    (20, 0, 'NC', 'Frameless C-pull door'),
    (21, 0, 'TB', 'Heavy-glass bypass'),
    (22, 0, 'TI', 'Heavy-glass bypass and inline'),
    (23, 0, 'TI', 'Heavy-glass bypass and inline'),
    (24, 0, 'BB', 'Framed bypass'),
    (25, 0, 'BI', 'Framed bypass and inline'),
    (26, 0, 'OI', 'Framed bypass and inline'),
    (27, 0, 'OR', 'Framed bypass and return'),
    (29, 0, 'KP', 'Fixed panels'),
    (30, 0, 'BR', 'Framed bypass and return'),
    (31, 0, 'BR', 'Framed bypass and return'),
    (32, 0, 'BU', 'Framed bypass and two returns'),
    (35, 0, 'TR', 'Heavy-glass bypass and return'),
    (36, 0, 'TR', 'Heavy-glass bypass and return'),
    (37, 0, 'TB', 'Heavy-glass bypass, 3/8'),
    (43, 0, 'QB', 'Framed bypass'),
    (44, 0, 'QI', 'Framed bypass and inline'),
    (45, 0, 'QR', 'Framed bypass and return'),
    (46, 0, 'BR', 'Framed bypass and return'),
    (47, 0, 'DA', 'Framed hinged door'),
    (48, 0, 'MB', 'Frameless bypass, metal bar'),
    (49, 0, 'MB', 'Frameless bypass, finger pull'),
    (50, 0, 'MH', 'Frameless bypass with handles'),
    (51, 0, 'MB', 'Frameless bypass, no handle'),
    (52, 0, 'MH', 'Frameless bypass, knob and bar'),
    (53, 0, 'MH', 'Frameless bypass, knobs'),
    (54, 0, 'TH', 'Heavy-glass bypass, knob and bar'),
    (55, 0, 'TH', 'Heavy-glass bypass, knobs'),
    (56, 0, 'TB', 'Heavy-glass bypass, no handle'),
    (57, 0, 'TH', 'Heavy-glass bypass 3/8, knob and bar'),
    (58, 0, 'TH', 'Heavy-glass bypass 3/8, knobs'),
    (59, 0, 'TB', 'Heavy-glass bypass 3/8, no handle'),
    (61, 0, 'YI', 'Hybrid door and inlines'),
    (62, 0, 'YS', 'Hybrid door, inline and return');

-- PriceCodeLetters: single letters of the code.
--   Finish: the finish letter by FinishIndex; '*' for every other value
--           (Custom Painted among them).
--   Layout: the second letter of the layouts with "b060" in the form name.
--   Transom: the second letter of a unit with a transom option.
CREATE TABLE PriceCodeLetters (
    Kind TEXT NOT NULL,
    KeyValue TEXT NOT NULL,
    Letter TEXT NOT NULL CHECK (length(Letter) = 1),
    Description TEXT NOT NULL,
    PRIMARY KEY (Kind, KeyValue)
);

INSERT INTO PriceCodeLetters (Kind, KeyValue, Letter, Description) VALUES
    ('Finish', '0', 'S', 'Silver'),
    ('Finish', '1', 'A', 'Satin Silver'),
    ('Finish', '2', 'G', 'Gold'),
    ('Finish', '3', 'Z', 'Brushed Bronze'),
    ('Finish', '7', 'K', 'Matte Black'),
    ('Finish', '8', 'R', 'O R Bronze'),
    ('Finish', '9', 'N', 'Brushed Nickel'),
    ('Finish', '*', 'C', 'Custom and other finishes'),
    ('Layout', 'b060', 'W', 'Bypass layouts 060'),
    ('Transom', '*', 'T', 'Steam and transom units');
