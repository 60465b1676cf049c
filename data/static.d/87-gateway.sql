-- The gateway and hardcore gateway ladders: ten stages a lap each, with their stage texts; the lap
-- difficulties as multipliers of the NPC troops; the NPC formations as nine "type/count" cells; the texts of
-- the ladder, corps and battle cost screens; the war points a hardcore battle uses.
ALTER TABLE t_SDChallenge ADD COLUMN "desc" TEXT;
ALTER TABLE t_SDBigWar ADD COLUMN "desc" TEXT;

INSERT OR REPLACE INTO t_SDChallenge (pointid, npcid, rew0, rew1, rew2, "desc") VALUES
  (1, 1, 2001, 2001, 2001, 'The bandits hold the first gate.'),
  (2, 2, 2001, 2001, 2001, 'The bandit chief guards the road.'),
  (3, 3, 2001, 2001, 2001, 'Rebels block the bridge.'),
  (4, 4, 0, 0, 0, 'The rebel lord waits in the pass.'),
  (5, 5, 2001, 2001, 2001, 'A warlord camps at the ford.'),
  (6, 6, 2004, 2004, 2004, 'The tyrant''s vanguard.'),
  (7, 1, 2001, 2001, 2001, 'Bandits again, better armed.'),
  (8, 3, 2001, 2001, 2001, 'The rebel captain returns.'),
  (9, 5, 2001, 2001, 2001, 'The warlord''s guard.'),
  (10, 6, 2004, 2004, 2004, 'The tyrant holds the last gate.');

INSERT OR REPLACE INTO t_SDBigWar (pointid, npcid, rew0, rew1, rew2, "desc") VALUES
  (1, 2, 2004, 2004, 2004, 'A corps of bandits.'),
  (2, 3, 2004, 2004, 2004, 'A corps of rebels.'),
  (3, 4, 2004, 2004, 2004, 'The rebel lord''s host.'),
  (4, 5, 2004, 2004, 2004, 'The warlord''s host.'),
  (5, 6, 2004, 2004, 2004, 'The tyrant''s host.'),
  (6, 2, 2004, 2004, 2004, 'Bandit veterans.'),
  (7, 3, 2004, 2004, 2004, 'Rebel veterans.'),
  (8, 4, 0, 0, 0, 'The rebel lord''s guard.'),
  (9, 5, 2004, 2004, 2004, 'The warlord''s guard.'),
  (10, 6, 2004, 2004, 2004, 'The tyrant''s guard.');

UPDATE t_SDchallengeDif SET milcnt = 1, lv = 0, att = 0, def = 0 WHERE seq = 1;
UPDATE t_SDchallengeDif SET milcnt = 1.5, lv = 2, att = 4, def = 4 WHERE seq = 2;
UPDATE t_SDchallengeDif SET milcnt = 2, lv = 4, att = 8, def = 8 WHERE seq = 3;
UPDATE t_SDBigWarDif SET milcnt = 1.5, lv = 2, att = 3, def = 3 WHERE seq = 1;
UPDATE t_SDBigWarDif SET milcnt = 2, lv = 4, att = 6, def = 6 WHERE seq = 2;
UPDATE t_SDBigWarDif SET milcnt = 2.5, lv = 6, att = 9, def = 9 WHERE seq = 3;

UPDATE t_SDNpc SET milformed = '1/10,0/0,0/0,0/0,1/7,0/0,0/0,0/0,0/0' WHERE id = 1;
UPDATE t_SDNpc SET milformed = '1/10,1/8,0/0,0/0,1/12,0/0,0/0,0/0,0/0' WHERE id = 2;
UPDATE t_SDNpc SET milformed = '11/12,0/0,0/0,0/0,12/10,0/0,0/0,0/0,0/0' WHERE id = 3;
UPDATE t_SDNpc SET milformed = '11/14,11/10,0/0,0/0,12/12,0/0,0/0,0/0,12/6' WHERE id = 4;
UPDATE t_SDNpc SET milformed = '101/12,0/0,0/0,11/14,12/12,0/0,0/0,0/0,11/8' WHERE id = 5;
UPDATE t_SDNpc SET milformed = '101/14,101/10,0/0,11/16,12/14,0/0,12/8,0/0,11/10' WHERE id = 6;

INSERT OR REPLACE INTO t_SDScalar (name, val) VALUES
  ('BigWarWar', 3);

INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'GATEWAY_TITLE', 'Gateway', NULL, NULL),
  ('UI', 'GATEWAY_ENTER_DESC', 'Fight up the gateway stage by stage. Every lap raises the enemies. One free entry a day.', NULL, NULL),
  ('UI', 'BUTTON_RANK', 'Ranking', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_ENTER_ENABLE', 'Today''s entry is open.', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_ENTER_DISABLE', 'Today''s entry is used.', NULL, NULL),
  ('UI', 'GATEWAY_GOAL_DESC', 'Lap {0}: clear every stage.', NULL, NULL),
  ('UI', 'BUTTON_CHALLENGE', 'Challenge', NULL, NULL),
  ('UI', 'TEXT_ATTAINMENT', 'Reached', NULL, NULL),
  ('UI', 'TEXT_MONARCH', 'Lord', NULL, NULL),
  ('UI', 'TEXT_HERO', 'Hero', NULL, NULL),
  ('UI', 'TEXT_ONCE', 'Date', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_TITLE', 'Hardcore Gateway', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_ENTER_DESC', 'Fight the hardcore stages with a corps of three heroes. Every battle costs resources, items and war points.', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_MATCH_ERROR', 'A corps needs three heroes at home.', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_CORPSFORM', 'Corps', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_CORPSFIRST', 'Commander', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_CORPSSECOND', 'Aide', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_CORPSTHIRD', 'Advisor', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_COMMANDER', 'Choose the commander', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_AIDE', 'Choose the aide', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_ADVISOR', 'Choose the advisor', NULL, NULL),
  ('UI', 'BUTTON_HEROSELECT', 'Select', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_CORPSABILLITY', 'Corps strength', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_CORPSENTER', 'Confirm', NULL, NULL),
  ('UI', 'HARDCOREGATEWAY_DEPLOYMENT', 'Deploy', NULL, NULL);
