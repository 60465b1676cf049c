-- Rows for the region information screen and the region map's navigation and refresh overlays: the regions'
-- long descriptions and the texts of the refresh.

UPDATE t_SDText SET desc2 = 'The lands of ' || name || ': their towns, roads and the forces that hold them.'
  WHERE type = 'WORLD';

INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'REGION_REFRESH_DESC', 'Search the region again for new enemies.', NULL, NULL),
  ('UI', 'REGION_REFRESH_SEARCH_TERM', 'Free search in {0} min or after beating {1} more enemies.', NULL, NULL),
  ('UI', 'TEXT_REGION_SEARCH_POSSIBLE', 'A free search is possible now.', NULL, NULL),
  ('UI', 'BUTTON_MAGIC_SEARCH', 'Gem search', NULL, NULL);
