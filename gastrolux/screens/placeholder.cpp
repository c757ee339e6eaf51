// Placeholder until the first screen exists.
