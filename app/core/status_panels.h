#pragma once

namespace zento {

/// The status-bar panels that carry a text, numbered by their place in the bar.
enum class StatusPanel { Reader = 1, ReaderState = 2, ReadError = 6 };

/// The picture beside the text of the reader panel.
enum class PortPicture { None, Port_Open, Port_Closed, USB };

} // namespace zento
