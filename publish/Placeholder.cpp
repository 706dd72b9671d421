// Site profiles and uploads join this library as they are written.
