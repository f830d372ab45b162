#include "storage/parametres/MigrationIdentite.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/NetBase.h"

namespace {

TMigrationIdentiteAncienne g_migrationIdentiteAncienne = nullptr;

constexpr const char16_t* SConvertisseurIdentiteAncienne = u"MigrationIdentiteAncienne";

// Runs once the whole base is read: the letterhead and signatures then find their tables
// filled, with the rows a base of that age is given.
class TConvertisseurIdentiteAncienne : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurIdentiteAncienne, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    // Owned by the dictionary.
    explicit TConvertisseurIdentiteAncienne(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        if (g_migrationIdentiteAncienne && FBaseXi && (Contenu.Entete || !Contenu.Signatures.empty()))
            g_migrationIdentiteAncienne(FBaseXi, Contenu, AResultat);
    }

    TypeContenuIdentiteAncien Contenu;

private:
    TBaseXi* FBaseXi;
};
TLX_CLASS_IMPL(TConvertisseurIdentiteAncienne)

} // namespace

void RecenserMigrationIdentiteAncienne(TMigrationIdentiteAncienne AMigration) {
    g_migrationIdentiteAncienne = AMigration;
}

TypeContenuIdentiteAncien* ContenuIdentiteAncien(TNetBase* ANetBase, TBaseXi* ABaseXi) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->DictionnaireConvertisseurs() : nullptr;
    if (!convertisseurs) return nullptr;
    auto* convertisseur = dynamic_cast<TConvertisseurIdentiteAncienne*>(convertisseurs->Get(SConvertisseurIdentiteAncienne));
    if (!convertisseur) {
        convertisseur = new TConvertisseurIdentiteAncienne(ABaseXi);
        convertisseurs->AjouterConvertisseur(SConvertisseurIdentiteAncienne, convertisseur);
    }
    return &convertisseur->Contenu;
}
