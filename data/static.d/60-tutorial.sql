-- The tutorial: the first line of every race at level 1 (the town; its texts come with the base rows) and at
-- level 3 (the region map), and the captions of its next button. tutid = race*100000 + level*1000 + line*100
-- + step. typeid: 0 message only, 100 the town at its default view, 400 the palace tapped, 101 the region
-- map, 1000 the tutorial enemy's card.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'NEXT', 'Next', NULL, NULL),
  ('UI', 'COMPLETE', 'Complete', NULL, NULL),
  ('TUTORIAL', '3000', 'The region', 'Your town lies in a region full of enemies.', NULL),
  ('TUTORIAL', '3001', 'The region', 'Beat the forces around you to win their lands.', NULL),
  ('TUTORIAL', '103000', 'The region', 'Your town lies in a region full of enemies.', NULL),
  ('TUTORIAL', '103001', 'The region', 'Beat the forces around you to win their lands.', NULL),
  ('TUTORIAL', '203000', 'The region', 'Your town lies in a region full of enemies.', NULL),
  ('TUTORIAL', '203001', 'The region', 'Beat the forces around you to win their lands.', NULL);

INSERT OR REPLACE INTO t_SDTutorial (tutid, typeid, descx, descy, pointx, pointy, invx, invy) VALUES
  (1000, 100, 300, 420, 480, 300, 1, 1),
  (1001, 400, 300, 420, 480, 250, 1, 1),
  (1002, 0, 300, 420, 600, 200, -1, 1),
  (3000, 101, 300, 420, 480, 300, 1, 1),
  (3001, 1000, 300, 420, 480, 300, 1, 1),
  (101000, 100, 300, 420, 480, 300, 1, 1),
  (101001, 400, 300, 420, 480, 250, 1, 1),
  (101002, 0, 300, 420, 600, 200, -1, 1),
  (103000, 101, 300, 420, 480, 300, 1, 1),
  (103001, 1000, 300, 420, 480, 300, 1, 1),
  (201000, 100, 300, 420, 480, 300, 1, 1),
  (201001, 400, 300, 420, 480, 250, 1, 1),
  (201002, 0, 300, 420, 600, 200, -1, 1),
  (203000, 101, 300, 420, 480, 300, 1, 1),
  (203001, 1000, 300, 420, 480, 300, 1, 1);
