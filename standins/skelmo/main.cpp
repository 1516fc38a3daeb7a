// Skelmo: the update check run by PLOX_V6 at start-up ("True" or "False") and from the
// help menu (no argument). There is no update service, so there is never a newer version
// to install: it ends at once with 0, never with 3 (which would end PLOX_V6).
int main() { return 0; }
