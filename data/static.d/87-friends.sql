-- Texts of the friend window: the friend list, the received requests, the add-friend overlay and the
-- messenger friends ({0}, {1} filled by the client).
INSERT OR IGNORE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_FRIEND', 'Friends', 'Trade with your friends once a day, or send them gems.', NULL),
  ('UI', 'TEXT_FRIEND_EXPLAIN', 'About friends', 'A trade with a friend brings you an item; up to 100 trades a day.', NULL),
  ('UI', 'TEXT_FRIENDNAME', 'Name', NULL, NULL),
  ('UI', 'TEXT_RACE', 'Race', NULL, NULL),
  ('UI', 'TEXT_LASTACCESS', 'Last seen', NULL, NULL),
  ('UI', 'TEXT_PRESENT', 'Gift', NULL, NULL),
  ('UI', 'TEXT_REGIONCOUNT', 'Regions', NULL, NULL),
  ('UI', 'TEXT_TRADE', 'Trade', NULL, NULL),
  ('UI', 'TEXT_REQUESTED', 'Requests', NULL, NULL),
  ('UI', 'TEXT_ACCEPT', 'Accept', NULL, NULL),
  ('UI', 'TEXT_INPUT_MONARCHNAME', 'Add a friend', 'Enter the name of the lord you want as a friend.', NULL),
  ('UI', 'TEXT_MONARCHNAME', 'Lord', NULL, NULL),
  ('UI', 'TEXT_TALPO_FRIEND', 'Messenger friends', 'Take a bonus from each friend who plays once a day, or invite the others.', NULL),
  ('UI', 'TEXT_TALPO_FRIEND_EXPLAIN', 'About messenger friends', 'A bonus a day from each friend who plays, up to 30 a day; invite a friend again after 7 days.', NULL),
  ('UI', 'TEXT_FRIENDREQMSG_INSTALLED', 'Friend request', 'Ask {0} to be your friend in the game?', NULL),
  ('UI', 'TEXT_TALPO_FRIEND_INVITE', 'Invitation', 'Invite this friend to the game?', NULL),
  ('UI', 'TEXT_TALPO_FRIEND_ALREADY_SPENT', 'Invitation', 'This friend cannot be invited now.', NULL),
  ('UI', 'TEXT_TALPO_FRIEND_JOINNOW', 'Invitation', '{0} invites you to play on the server {1}. Join now!', NULL);
