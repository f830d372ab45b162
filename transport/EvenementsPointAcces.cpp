#include "transport/EvenementsPointAcces.h"

TListeNotifiersUtilisateurs& NotifiersChangementUtilisateurs() {
    static TListeNotifiersUtilisateurs liste;
    return liste;
}

TListeNotifiersGroupesUtilisateurs& NotifiersChangementGroupesUtilisateurs() {
    static TListeNotifiersGroupesUtilisateurs liste;
    return liste;
}

TListeNotifiersProfilsServeurs& NotifiersChangementProfilsServeurs() {
    static TListeNotifiersProfilsServeurs liste;
    return liste;
}

TListeNotifiersAffectationsUtilisateurs& NotifiersChangementAffectationsUtilisateurs() {
    static TListeNotifiersAffectationsUtilisateurs liste;
    return liste;
}
