// The headless fixture lives here.
