-- The dealer's customers with their discount factors; the customer dialog
-- and the order header read the table whole, fields by position in this
-- order: 0 name, 1 number, 2 factor code, 3 city, 4 state. The customer
-- number is the key: adding a number that is on file is refused.
-- The factor code is "B" and three digits, optionally followed by "C" and
-- three digits and "S" and three digits (B500C450S450).
CREATE TABLE CustomerData1 (
    CustomerName VARCHAR(40),
    [Customer#] VARCHAR(8) NOT NULL PRIMARY KEY,
    FactorCode VARCHAR(15),
    City VARCHAR(30),
    State VARCHAR(2)
);
