-- Contract prices: a customer's own price of a stock door, by account
-- number (field 0) and stock code (field 1); the price (field 2) is text,
-- and an empty one leaves the list price in force.
CREATE TABLE ContractPrice (
    AccountNumber TEXT NOT NULL,
    StockCode TEXT NOT NULL,
    Price TEXT NOT NULL,
    Note TEXT NOT NULL
);

-- Stock codes: height class, width digits, "-", glass code, finish code,
-- suffix (see HeightClasses and StockSuffixes).
INSERT INTO ContractPrice (AccountNumber, StockCode, Price, Note) VALUES
    ('100200', 'QAM300-0000', '455', 'Framed KD door, Silver'),
    ('100200', 'QAEV300-0300CP', '812', 'Frameless C-pull door, Clear, Silver'),
    ('100200', 'QAEV330-0300CP', '', 'Price withdrawn'),
    ('100350', 'QAV270-0109', '498', 'Framed Aquatex door, Brushed Nickel');
