-- Texts of the town's building screens: the warehouse arrangement, the donation and the market exchange.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'BUTTON_ARRANGE', 'Warehouse', NULL, NULL),
  ('UI', 'TEXT_REMAIN_TIME', 'Time left', NULL, NULL),
  ('UI', 'EXCHANGE_DESC', 'Trade in steps of 100 at the market rate.', NULL, NULL),
  ('BUTTON', 'DONATE', 'Donation', 'Donate for a blessing.', NULL),
  ('BUTTON', 'EXCHANGE', 'Market', 'Exchange resources.', NULL),
  ('DESC', 'DONATE', 'Donate', 'Give gold to the temple of your faith and receive a blessing.', NULL);
