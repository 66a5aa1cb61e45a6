// The resource tree is linked in through this library; nothing else lives here.
