#pragma once
// How a float travels: as its shortest text (0.4f as 0.4, not 0.4000000059604645). A reader that
// takes such a number as a double takes this one, the number the text says.
namespace protocol {

// The double nearest to the float's shortest text: it prints that text and reads back as the same
// float.
double AsWritten(float value);

}  // namespace protocol
