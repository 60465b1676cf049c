-- The quest list and detail: the cut-scene and reward columns of the quest table, the texts of the two screens,
-- and quests of every kind the screens show (complete, open, locked, a beaten-NPC mission, item and gem
-- rewards). Rewards: r0v0 gold, r0v1 stone, r0v2 iron, r0v3 lumber, r1v0 stamina; rtype2 8 an item r2v0,
-- 15 r2v0 magic gems.
ALTER TABLE t_SDQuest ADD COLUMN csid INTEGER;
ALTER TABLE t_SDQuest ADD COLUMN r0v0 INTEGER;
ALTER TABLE t_SDQuest ADD COLUMN r0v1 INTEGER;
ALTER TABLE t_SDQuest ADD COLUMN r0v2 INTEGER;
ALTER TABLE t_SDQuest ADD COLUMN r0v3 INTEGER;
ALTER TABLE t_SDQuest ADD COLUMN r1v0 INTEGER;
ALTER TABLE t_SDQuest ADD COLUMN rtype2 INTEGER;
ALTER TABLE t_SDQuest ADD COLUMN r2v0 INTEGER;

UPDATE t_SDQuest SET csid = 1, r0v0 = 100, r0v1 = 0, r0v2 = 0, r0v3 = 0, r1v0 = 0 WHERE r0v0 IS NULL;
UPDATE t_SDQuest SET r0v0 = 300 WHERE id = 200017;

INSERT INTO t_SDQuest (id, qtype, v0, v1, v2, v3, csid, r0v0, r0v1, r0v2, r0v3, r1v0, rtype2, r2v0) VALUES
  (200101, 70, 1, 0, 0, 0, 2, 500, 120, 80, 200, 10, 8, 8101),
  (200102, 140, 1, 0, 0, 0, 3, 250, 60, 40, 100, 5, 15, 12),
  (200103, 70, 3, 0, 0, 0, 4, 150, 0, 0, 50, 0, NULL, NULL),
  (200104, 30, 1, 3, 1, 0, 5, 400, 100, 100, 0, 20, NULL, NULL),
  (200105, 0, 3, 201, 0, 0, 1, 800, 300, 200, 300, 30, 15, 20),
  (200106, 140, 2, 0, 0, 0, 2, 120, 0, 0, 0, 0, NULL, NULL),
  (200107, 140, 3, 0, 0, 0, 3, 140, 0, 0, 0, 0, NULL, NULL),
  (200108, 140, 4, 0, 0, 0, 4, 160, 0, 0, 0, 0, NULL, NULL);

INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'QUEST_REWARD', 'Reward', NULL, NULL),
  ('UI', 'QUEST_VIEW', 'View', NULL, NULL),
  ('UI', 'QUEST_COMPLETION', 'Claim', NULL, NULL),
  ('UI', 'QUEST_LIST', 'Quest list', NULL, NULL),
  ('SQ_STORY', '200101', 'Timber for the wall',
   'The carpenters stand idle: the wall needs fresh timber before the rains. The old palisade on the north side leans over the ditch, and every storm takes another post. The master builder counts what is left in the yard each morning and shakes his head: a few beams, a heap of bark and not one plank long enough for the gate.',
   'The loggers came back with full carts, and the carpenters are at work again. By the first rain the north side stands straight, the gate hangs on new posts and the master builder has a plank to spare.'),
  ('SQ_QUEST', '200101', 'Timber for the wall', 'Send the loggers out {0} times ({1}/{0}).',
   'The sawmill''s menu sends the loggers.'),
  ('SQ_STORY', '200102', 'A tidy warehouse',
   'Sacks and crates block the warehouse door.', 'The warehouse is in order; the quartermaster is pleased.'),
  ('SQ_QUEST', '200102', 'A tidy warehouse', 'Arrange the warehouse {0} time(s) ({1}/{0}).',
   'The warehouse''s menu arranges it.'),
  ('SQ_STORY', '200103', 'Busy loggers', 'The builders ask for more lumber.', 'The builders have their lumber.'),
  ('SQ_QUEST', '200103', 'Busy loggers', 'Send the loggers out {0} times ({1}/{0}).',
   'The sawmill''s menu sends the loggers.'),
  ('SQ_STORY', '200104', 'The bandit on the road',
   'Merchants fear the road through the hills.', 'The road is safe again; the merchants return.'),
  ('SQ_QUEST', '200104', 'The bandit on the road', 'Beat {2} in the region ({1}/{0}).',
   'The region map shows the bandit with a quest mark.'),
  ('SQ_STORY', '200105', 'A greater sawmill', 'The town grows and wants more timber.', 'The new saws sing.'),
  ('SQ_QUEST', '200105', 'A greater sawmill', 'Raise the sawmill to level {0} (now {1}).',
   'A town of level 5 can raise it.'),
  ('SQ_STORY', '200106', 'Order again', 'The shelves fill up once more.', 'Order is kept.'),
  ('SQ_QUEST', '200106', 'Order again', 'Arrange the warehouse {0} times ({1}/{0}).', 'Arrange it.'),
  ('SQ_STORY', '200107', 'Order kept', 'The quartermaster asks again.', 'Order is kept.'),
  ('SQ_QUEST', '200107', 'Order kept', 'Arrange the warehouse {0} times ({1}/{0}).', 'Arrange it.'),
  ('SQ_STORY', '200108', 'A careful quartermaster', 'Everything has its place.', 'Order is kept.'),
  ('SQ_QUEST', '200108', 'A careful quartermaster', 'Arrange the warehouse {0} times ({1}/{0}).', 'Arrange it.');
