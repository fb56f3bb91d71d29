// Keeps the support library non-empty before the fixture exists.
