-- Control: the two dates that govern the price tables, read by position.
-- Record 0, field 0: the date up to which the price tables are valid; after
-- it a dealer sees no prices until the web update replaces this database.
-- Record 1, field 0: the price-list switch date; from it on PriceTable and
-- Stock_Sizes are in force, before it PriceTable1 and Stock_Sizes1.
-- Seq keeps the records in that order (a plain scan follows the rowid).
CREATE TABLE Control (
    ControlDate TEXT NOT NULL,  -- yyyy-mm-dd
    Purpose TEXT NOT NULL,
    Seq INTEGER PRIMARY KEY
);

-- The delivered sample stays usable for many years; a dealer's catalogue
-- replaces both dates.
INSERT INTO Control (Seq, ControlDate, Purpose) VALUES
    (1, '2049-12-31', 'Price tables valid through'),
    (2, '2025-01-01', 'Price list switch date');
