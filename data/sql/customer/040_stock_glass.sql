-- Glass lites the maker keeps in stock, looked up for in-house users by
-- size, bead (thickness), glass name (color) and the drilled holes.
-- width and height are numbers in inches: a size bound as text ("24.5")
-- still compares as a number. The hole columns and polished are texts:
-- bind them as texts ("0" for none, polished "1"), never as numbers.
CREATE TABLE StockGlass (
    width REAL NOT NULL,
    height REAL NOT NULL,
    thickness VARCHAR(10) NOT NULL,
    color VARCHAR(30) NOT NULL,
    CP_Span VARCHAR(10) NOT NULL DEFAULT '0',
    CP_Edge VARCHAR(10) NOT NULL DEFAULT '0',
    TBW VARCHAR(10) NOT NULL DEFAULT '0',
    polished VARCHAR(1) NOT NULL DEFAULT '0',
    StockCode VARCHAR(30) NOT NULL,
    Description VARCHAR(80)
);
