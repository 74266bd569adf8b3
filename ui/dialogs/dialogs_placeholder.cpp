// The auxiliary windows come here.
