#include "transport/orders/ProprietesPubliees.h"

#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/CustomParametre.h"
#include "transport/orders/Serializable.h"

#include <algorithm>

TLX_CLASS_IMPL(TProprietePubliee)
TLX_CLASS_IMPL(TListeProprietesPubliees)
TLX_CLASS_IMPL(TInstanciateurParametres)

// TProprietePubliee ---------------------------------------------------------------------------

TProprietePubliee::TProprietePubliee(TClass AClasseParente, const TDeclarationPropriete& ADeclaration)
    : ClasseParente(AClasseParente), Libelle(ADeclaration.Libelle), NomDuType(ADeclaration.NomDuType),
      Type(ADeclaration.Type), Stockee(ADeclaration.Stockee) {
    if (Type == tkClass && ADeclaration.Classe) Classe = ADeclaration.Classe;
}

String TProprietePubliee::TracerAttributs(TCustomTraceur* ATraceur) {
    String texte = ATraceur->TracerAttribut(u"Libelle", Libelle);
    texte += ATraceur->TracerAttribut(u"NomDuType", NomDuType);
    texte += ATraceur->TracerAttribut(u"Type", TypeKindName(Type));
    if (Type == tkClass) texte += ATraceur->TracerAttribut(u"Classe", Classe->ClassName());
    return texte;
}

// TListeProprietesPubliees --------------------------------------------------------------------

namespace {

bool EstSerializable(TClass AClasse) {
    return AClasse && AClasse->InheritsFrom(&TSerializable::ClassInfo);
}

// The classes from TSerializable down to AClasse.
std::vector<TClasseSerializable> Lignee(TClass AClasse) {
    std::vector<TClasseSerializable> lignee;
    for (TClass c = AClasse; EstSerializable(c); c = c->Parent)
        lignee.push_back(static_cast<TClasseSerializable>(c));
    std::reverse(lignee.begin(), lignee.end());
    return lignee;
}

} // namespace

TListeProprietesPubliees::TListeProprietesPubliees(TClass AClasseParente) : FClasseParente(AClasseParente) {
    int32_t position = 0;
    TClasseSerializable parent = nullptr;
    for (TClasseSerializable classe : Lignee(AClasseParente)) {
        // A class that declares no property of its own inherits its parent's declaration.
        const bool propres = !parent || classe->FProprietesPubliees != parent->FProprietesPubliees;
        parent = classe;
        if (!propres) continue;
        for (const TDeclarationPropriete& declaration : classe->ProprietesPubliees()) {
            for (; position < declaration.Numero; ++position)
                AjouterProprieteVide();
            FProprietes.push_back(std::make_unique<TProprietePubliee>(classe, declaration));
            ++position;
        }
    }
}

void TListeProprietesPubliees::AjouterProprieteVide() {
    auto vide = std::make_unique<TProprietePubliee>();
    vide->ClasseParente = FClasseParente;
    FProprietes.push_back(std::move(vide));
}

// TInstanciateurParametres --------------------------------------------------------------------

TInstanciateurParametres::TInstanciateurParametres() : TObjetInterfacable(true) {}

TInstanciateurParametres::~TInstanciateurParametres() = default;

void TInstanciateurParametres::Instancier(std::vector<ComPtr<ICustomParametre>>& AParametres) {
    AParametres.clear();
    AParametres.reserve(FNoms.size());
    for (size_t i = 0; i < FNoms.size(); ++i)
        AParametres.push_back(FInstanciateurs[i]->Instancier(FNoms[i]));
}

void TInstanciateurParametres::Ajouter(const String& ANom, IInstanciateurParametre* AInstanciateur) {
    FNoms.push_back(ANom);
    FInstanciateurs.emplace_back(AInstanciateur);
}
