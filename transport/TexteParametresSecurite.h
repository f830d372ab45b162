#pragma once
// The security settings text: what the administration edits and the server applies (the
// security level, the management of addresses and the filtering of applications), on one
// line of items separated by ";", the parts of an item by ":". Splitting takes the part
// before the first separator and keeps the rest: no escaping, and a part never holds the
// separator.
//
//     version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;
//     BOOLEAN:FiltrageDesApplications:1;
//     IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;
//     IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;;
//
// The first item must be exactly "version 1.0", else the text is ignored. Then items in any
// order up to the first empty item or the end: the level (1 off, 2 low, 3 medium, 4 high),
// the two Booleans, and address items: a range of a kind, or, both addresses empty, an
// application interdiction (the addresses listed for that application may not connect as
// the refused kind). Kinds are written by the names of TypeParametreSecuriteClientServeur
// values ("Inderdite" as it stands); an unknown name reads as
// ParametreSecuriteClientServeur_Erreur.

#include "transport/BlackListageClientServeur.h"

#include <vector>

inline constexpr const char16_t* PremierItemParametresSecurite = u"version 1.0";
inline constexpr const char16_t* ItemNiveauSecurite = u"NiveauSecurite";
inline constexpr const char16_t* ItemBooleen = u"BOOLEAN";
inline constexpr const char16_t* ItemIP = u"IP";
inline constexpr const char16_t* NomGererParInterdiction = u"GererParInterdiction";
inline constexpr const char16_t* NomFiltrageDesApplications = u"FiltrageDesApplications";

// An address entry.
struct TypeEnregistrementParametreSecuriteClientServeur {
    String IP1;            // the first address of the range ("De")
    String IP2;            // the last ("A")
    uint32_t TypeAdresse = 0;
    uint32_t Interdiction = ParametreSecuriteClientServeur_Aucune; // AdresseClient for an application interdiction

    bool EstInterdictionApplication() const { return IP1.empty() && IP2.empty(); }
};

String NomParametreSecurite(uint32_t AValeur);
// ParametreSecuriteClientServeur_Erreur for an unknown name.
TypeParametreSecuriteClientServeur ParametreSecuriteDeNom(StringView ANom);
// The part of ATexte before the first separator (all of it when there is none); ATexte keeps
// the rest.
String ExtrairePartie(String& ATexte, char16_t ASeparateur);

// The settings as the administration's frame reads and writes the text.
struct TParametresSecuriteTexte {
    int32_t NiveauSecurite = 3;
    bool GererParInterdiction = true;
    bool FiltrageDesApplications = false;
    // The ranges of every kind, and the application interdictions (both addresses empty).
    std::vector<TypeEnregistrementParametreSecuriteClientServeur> Adresses;

    // Reads a text over the defaults. False, and the defaults kept, when its first item is not
    // "version 1.0". A level is brought within 1..4; a Boolean is true when its value is "1";
    // a level that is no integer raises EConvertError.
    bool Lire(const String& ATexte);
    // The first item, the level, the two Booleans, the ranges whose addresses are both given
    // (by ascending kind), then the interdictions of the web server and of the relay for the
    // client; every item followed by ";", and one ";" more.
    String Ecrire() const;
};
