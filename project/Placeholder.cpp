// Project files join this library as they are written.
