-- Field music: a region plays the music list of its background, the background of the race whose lands it
-- lies in (t_SDWorldRace: race 0 holds regions 0 to 4, race 1 regions 5 to 9, race 2 regions 12 to 16);
-- the two middle regions take the background of their nearer neighbours.
UPDATE t_SDWorld SET bg = 0 WHERE regionid IN (0, 1, 2, 3, 4);
UPDATE t_SDWorld SET bg = 1 WHERE regionid IN (5, 6, 7, 8, 9, 10);
UPDATE t_SDWorld SET bg = 2 WHERE regionid IN (11, 12, 13, 14, 15, 16);
