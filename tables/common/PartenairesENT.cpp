#include "tables/common/PartenairesENT.h"

namespace {

struct TypeDeclarationPartenaire {
    bool Declare;
    const char16_t* NomAffiche;
    const char16_t* NomDestinataire;
    const char16_t* Departements[4]; // unused places null
    bool OptionExport;
};

// One row per partner, in the enumeration's order.
const TypeDeclarationPartenaire DeclarationsPartenaires[] = {
    {true, u"Aucun", u"", {}, false},
    {false, u"", u"VELTRANE", {}, false},
    {false, u"", u"VARENTA", {}, false},
    {false, u"Test", u"", {}, false},
    {true, u"ENT Toutatice Rennes", u"AC-RENNES", {u"022", u"029", u"035", u"056"}, false},
    {true, u"K-d'école", u"KOSMOS", {}, false},
    {true, u"Scolastance", u"SCOLASTANCE", {}, false},
    {true, u"Charlemagne", u"CHARLEMAGNE", {}, false},
    {true, u"Liberscol", u"LIBERSCOL", {}, false},
    {true, u"ENT02", u"ENT02", {u"002"}, false},
};
static_assert(std::size(DeclarationsPartenaires) == TSEP_ENT02 + 1);

struct TypeClePartenaire {
    TypeEntierRsa2048 Exposant{};
    TypeEntierRsa2048 Modulo{};
};

std::array<TypeClePartenaire, std::size(DeclarationsPartenaires)>& ClesPartenaires() {
    static std::array<TypeClePartenaire, std::size(DeclarationsPartenaires)> cles;
    return cles;
}

const TypeDeclarationPartenaire* DeclarationPartenaire(TypeSocleEntPartenaire APartenaire) {
    return APartenaire < std::size(DeclarationsPartenaires) ? &DeclarationsPartenaires[APartenaire] : nullptr;
}

} // namespace

bool InfosDestinataireExport(TypeSocleEntPartenaire APartenaire, TypeInfosDestinataireExport& AInfos) {
    const TypeDeclarationPartenaire* d = DeclarationPartenaire(APartenaire);
    if (!d) return false;
    AInfos.Nom = d->NomDestinataire;
    AInfos.Exposant = ClesPartenaires()[APartenaire].Exposant;
    AInfos.Modulo = ClesPartenaires()[APartenaire].Modulo;
    if (APartenaire == TSEP_VELTRANE || APartenaire == TSEP_VARENTA) return true;
    return d->Declare && !AInfos.Nom.empty();
}

void ListePartenairesENT(TypeTabInfosPartenaireENT& AListe) {
    AListe.clear();
    for (size_t i = 0; i < std::size(DeclarationsPartenaires); ++i) {
        const TypeDeclarationPartenaire& d = DeclarationsPartenaires[i];
        if (d.Declare && *d.NomAffiche)
            AListe.push_back({TypeSocleEntPartenaire(i), d.NomAffiche, *d.NomDestinataire != 0});
    }
}

bool DepartementsPartenaire(TypeSocleEntPartenaire APartenaire, TypeEnsembleString& ADepartements) {
    ADepartements.Clear();
    if (const TypeDeclarationPartenaire* d = DeclarationPartenaire(APartenaire))
        for (const char16_t* code : d->Departements)
            if (code) ADepartements.Add(String(code));
    return ADepartements.Count() > 0;
}

bool OptionExportPartenaire(TypeSocleEntPartenaire APartenaire) {
    const TypeDeclarationPartenaire* d = DeclarationPartenaire(APartenaire);
    return d && d->OptionExport;
}

void DefinirClePartenaire(TypeSocleEntPartenaire APartenaire, const TypeEntierRsa2048& AExposant,
                          const TypeEntierRsa2048& AModulo) {
    if (DeclarationPartenaire(APartenaire)) ClesPartenaires()[APartenaire] = {AExposant, AModulo};
}
