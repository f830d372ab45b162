#include "queries/visu/NomEtPrenom.h"

#include <iterator>

namespace {

// The shape of a name: which texts, in which order.
enum TypeFormeNom : uint8_t {
    FRM_Vide,
    FRM_Nom,
    FRM_Prenom,
    FRM_NomPrenom,  // N, then " " and the first name when there is one
    FRM_NomIPrenom, // N, then " ", the initial of the first name and "."
    FRM_Initiales,  // the initials of N and of the first name, "." after a single one
    FRM_IPrenomNom, // the initial of the first name and ".", then " " and N
    FRM_PrenomNom,  // the first name, then " " and N
};

// Which first name the shape uses.
enum TypeSourcePrenom : uint8_t {
    SPR_Prenom,
    SPR_Prenom2,
    SPR_Prenom3,
    SPR_Prenoms,     // all of a pupil's first names
    SPR_Formatte,    // PremierPrenomFormatte of the first
    SPR_PremierMot,  // the first word of the first
};

struct TypeFormatNom {
    bool Civilite; // the civility and a space go first
    TypeFormeNom Forme;
    TypeSourcePrenom Source = SPR_Prenom;
};

constexpr size_t NombreModesNom = size_t(MNP_1er_PrenomFormatte) + 1;
using TypeTableFormatsNom = TypeFormatNom[NombreModesNom];

// One line per mode, in the order of TypeModeNomEtPrenom.
constexpr TypeTableFormatsNom FormatsNomStandard = {
    {false, FRM_Nom},        {true, FRM_Nom},          {false, FRM_Prenom},      {false, FRM_NomPrenom},
    {true, FRM_NomPrenom},   {false, FRM_NomIPrenom},  {true, FRM_NomIPrenom},   {false, FRM_Initiales},
    {false, FRM_IPrenomNom}, {true, FRM_IPrenomNom},   {false, FRM_PrenomNom},   {true, FRM_PrenomNom},
    {false, FRM_Prenom},     {false, FRM_Vide},        {false, FRM_Vide},        {false, FRM_Prenom},
    {false, FRM_NomPrenom},  {true, FRM_NomPrenom},    {false, FRM_NomPrenom},   {false, FRM_PrenomNom},
    {false, FRM_Prenom},
};

constexpr TypeTableFormatsNom FormatsNomEleve = {
    {false, FRM_Nom},
    {true, FRM_Nom},
    {false, FRM_Prenom},
    {false, FRM_NomPrenom},
    {true, FRM_NomPrenom},
    {false, FRM_NomIPrenom},
    {true, FRM_NomIPrenom},
    {false, FRM_Initiales},
    {false, FRM_IPrenomNom},
    {true, FRM_IPrenomNom},
    {false, FRM_PrenomNom},
    {true, FRM_PrenomNom},
    {false, FRM_Prenom},
    {false, FRM_Prenom, SPR_Prenom2},
    {false, FRM_Prenom, SPR_Prenom3},
    {false, FRM_Prenom, SPR_Prenoms},
    {false, FRM_NomPrenom, SPR_Prenoms},
    {true, FRM_NomPrenom, SPR_Prenoms},
    {false, FRM_NomPrenom, SPR_Formatte},
    {false, FRM_PrenomNom, SPR_Formatte},
    {false, FRM_Prenom, SPR_PremierMot},
};

constexpr TypeTableFormatsNom FormatsNomEleveHistorique = {
    {false, FRM_Nom},        {false, FRM_Vide},        {false, FRM_Prenom},      {false, FRM_NomPrenom},
    {false, FRM_Vide},       {false, FRM_NomIPrenom},  {false, FRM_Vide},        {false, FRM_Initiales},
    {false, FRM_IPrenomNom}, {false, FRM_Vide},        {false, FRM_PrenomNom},   {false, FRM_Vide},
    {false, FRM_Prenom, SPR_PremierMot}, {false, FRM_Vide}, {false, FRM_Vide},    {false, FRM_Prenom},
    {false, FRM_NomPrenom},  {false, FRM_Vide},        {false, FRM_NomPrenom},   {false, FRM_PrenomNom},
    {false, FRM_Prenom, SPR_PremierMot},
};

const TypeTableFormatsNom& FormatsNomDe(TypeFamilleNom AFamille) {
    switch (AFamille) {
    case FNOM_Eleve: return FormatsNomEleve;
    case FNOM_EleveHistorique: return FormatsNomEleveHistorique;
    case FNOM_Standard: break;
    }
    return FormatsNomStandard;
}

String InitialeNom(StringView ATexte) { return ATexte.empty() ? String() : AnsiUpperCase(ATexte.substr(0, 1)); }

String PremierMotPrenom(StringView ATexte) {
    const String texte = Trim(ATexte);
    return texte.substr(0, texte.find(u' '));
}

String PrenomSelonSource(const TypeNomEtPrenoms& ANoms, TypeSourcePrenom ASource) {
    switch (ASource) {
    case SPR_Prenom2: return ANoms.Prenom2;
    case SPR_Prenom3: return ANoms.Prenom3;
    case SPR_Prenoms: return Trim(ANoms.Prenom + u" " + Trim(ANoms.Prenom2 + u" " + ANoms.Prenom3));
    case SPR_Formatte: return PremierPrenomFormatte(ANoms.Prenom);
    case SPR_PremierMot: return PremierMotPrenom(ANoms.Prenom);
    case SPR_Prenom: break;
    }
    return ANoms.Prenom;
}

// The shapes as the formats write them. Most texts are trimmed afterwards, so where a shape has
// two ways of spacing an empty part only a former pupil's untrimmed text shows which one.
String AppliquerFormeNom(TypeFormeNom AForme, TypeFamilleNom AFamille, const String& N, const String& P) {
    const bool brut = AFamille == FNOM_EleveHistorique;
    switch (AForme) {
    case FRM_Nom: return N;
    case FRM_Prenom: return P;
    case FRM_NomPrenom: return P.empty() ? N : N + u" " + P;
    case FRM_NomIPrenom: return P.empty() ? N : N + u" " + InitialeNom(P) + u".";
    case FRM_Initiales: {
        // Only the standard formats trim the initials before counting them.
        String initiales = InitialeNom(N) + InitialeNom(P);
        if (AFamille == FNOM_Standard) initiales = Trim(initiales);
        if (initiales.size() == 1) initiales += u".";
        return initiales;
    }
    case FRM_IPrenomNom:
        if (brut) return P.empty() ? N : InitialeNom(P) + u". " + N;
        return (P.empty() ? String() : InitialeNom(P) + u".") + (N.empty() ? String() : u" " + N);
    case FRM_PrenomNom:
        if (brut) return P.empty() ? N : P + u" " + N;
        return N.empty() ? P : P + u" " + N;
    case FRM_Vide: break;
    }
    return String();
}

} // namespace

String FormerNomEtPrenom(const TypeNomEtPrenoms& ANoms, TypeFamilleNom AFamille, TypeModeNomEtPrenom AMode) {
    if (size_t(AMode) >= NombreModesNom) return String();
    const TypeFormatNom& format = FormatsNomDe(AFamille)[AMode];
    const String texte = AppliquerFormeNom(format.Forme, AFamille, ANoms.Nom, PrenomSelonSource(ANoms, format.Source));
    // Only former pupils keep their text untrimmed, and they have no civility; a format with a
    // civility prefixes it to the trimmed text of the format it contains.
    if (AFamille == FNOM_EleveHistorique) return texte;
    if (format.Civilite && !ANoms.Civilite.empty()) return Trim(ANoms.Civilite + u" " + Trim(texte));
    return Trim(texte);
}

String PremierPrenomFormatte(StringView APrenom) {
    String resultat;
    for (size_t i = 0; i < APrenom.size(); ++i) {
        const char16_t c = APrenom[i];
        // A space among the first three characters belongs to the name ("Le Roy").
        if (c == u' ' && i >= 3) break;
        if (i == 0 || APrenom[i - 1] == u'-')
            resultat += c;
        else
            resultat += AnsiLowerCase(StringView(&APrenom[i], 1));
    }
    return resultat;
}
