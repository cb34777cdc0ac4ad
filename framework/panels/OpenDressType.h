#pragma once

// How the dressing screen opens. Declared here because the panel controller
// reads it to decide whether "DressPanel" opens behind the loading panel.
enum class OpenDressType { Dress = 0, PK = 1 };
