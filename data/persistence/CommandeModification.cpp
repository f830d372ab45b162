#include "data/persistence/CommandeModification.h"

#include "data/persistence/NetDonnee.h"
#include "foundation/objects/ReferencementMutuelDInterfaces.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/CustomFormatter.h"

#include <array>

TLX_CLASS_IMPL(TCommandeModification)

namespace {

constexpr const char16_t* SNomNetBase = u"NetBase";

// On the class entry of a command class: its alias entry, reached through the link.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
    TLX_CLASS(TDelegueAvecAliasCommande, TObjetInterfacable)
    TLX_INTERFACES(IAvecAliasCommande)
public:
    explicit TDelegueAvecAliasCommande(ComPtr<ILienInterfaces> ALienAlias)
        : TObjetInterfacable(true), FLienAlias(std::move(ALienAlias)) {}

    void GetMetaInfoAlias(ComPtr<IMetaInfo>& AAlias) override {
        ComPtr<IInterface> alias;
        FLienAlias->GetInterface(alias);
        AAlias = Supports<IMetaInfo>(alias);
    }

private:
    ComPtr<ILienInterfaces> FLienAlias;
};
TLX_CLASS_IMPL(TDelegueAvecAliasCommande)

// On an alias entry: the class entry of the command class it stands for.
class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande {
    TLX_CLASS(TDelegueAliasCommande, TObjetInterfacable)
    TLX_INTERFACES(IAliasCommande)
public:
    explicit TDelegueAliasCommande(ComPtr<ILienInterfaces> ALienClasse)
        : TObjetInterfacable(true), FLienClasse(std::move(ALienClasse)) {}

    void GetMetaInfoCommande(ComPtr<IMetaInfoClasse>& AClasse) override {
        ComPtr<IInterface> classe;
        FLienClasse->GetInterface(classe);
        AClasse = Supports<IMetaInfoClasse>(classe);
    }

private:
    ComPtr<ILienInterfaces> FLienClasse;
};
TLX_CLASS_IMPL(TDelegueAliasCommande)

// Each entry reaches the other through a link of one registry; neither counts the other.
void LierAlias(IMetaInfoClasse* AClasse, IMetaInfo* AAlias) {
    auto* registre = new TReferencementMutuelDInterfaces; // freed with its last link
    ComPtr<ILienInterfaces> lienClasse = registre->GetLienInterfaces(IAliasCommande::IID);
    ComPtr<ILienInterfaces> lienAlias = registre->GetLienInterfaces(IAvecAliasCommande::IID);
    lienClasse->SetInterface(AClasse);
    lienAlias->SetInterface(AAlias);
    AClasse->AjouterInterface(IAvecAliasCommande::IID, new TDelegueAvecAliasCommande(lienAlias));
    AAlias->AjouterInterface(IAliasCommande::IID, new TDelegueAliasCommande(lienClasse));
}

// The block of a name among those of the base the formatter's context designates.
TCustomNetDonnee* NetDonneeDuContexte(IFormatter* AFormateur, const String& ANom) {
    ComPtr<IContexteSerialisation> contexte = AFormateur->GetContexte();
    if (!contexte) return nullptr;
    TObject* base = nullptr;
    try {
        base = contexte->GetObjet(SNomNetBase);
    } catch (const EListError&) {
        return nullptr;
    }
    auto blocs = SupportsObjet<INetDonneesParNom>(base);
    return blocs ? blocs->GetNetDonneeParNom(ANom) : nullptr;
}

// The identity a command class is written under: its alias entry, or its class entry, with its
// name. Every journaled change writes one, so each thread keeps the last few it found while the
// registry stays as it was (its entries live as long as it does).
struct TIdentiteCommande {
    TClasseCommandeModification Classe = nullptr;
    uint64_t Generation = 0;
    IMetaInfo* Identite = nullptr;
    String Nom;
};
const TIdentiteCommande& IdentiteCommande(TClasseCommandeModification AClasse) {
    thread_local std::array<TIdentiteCommande, 4> retenues;
    thread_local size_t prochaine = 0;
    const uint64_t generation = TSingletonMetaInfo::Generation();
    for (const TIdentiteCommande& r : retenues)
        if (r.Classe == AClasse && r.Generation == generation) return r;
    TVerrouMetaInfo verrou;
    ComPtr<IMetaInfoClasse> classe = AClasse->DeclarerMetaInfoClasse();
    ComPtr<IMetaInfo> identite = classe;
    if (auto avecAlias = Supports<IAvecAliasCommande>(classe)) avecAlias->GetMetaInfoAlias(identite);
    String nom;
    if (identite) identite->GetNom(nom);
    // Declaring the class may have added entries: the generation after it.
    TIdentiteCommande& r = retenues[prochaine];
    r = {AClasse, TSingletonMetaInfo::Generation(), identite.get(), std::move(nom)};
    prochaine = (prochaine + 1) % retenues.size();
    return r;
}

} // namespace

TCommandeModification::TCommandeModification(bool) : TObjetSerialisable(false) {}

TCommandeModification::TCommandeModification(TCustomNetDonnee* ANetDonnee,
                                             TypeActionsCommandeSerialisee AActions)
    : TObjetSerialisable(false), FNetDonnee(ANetDonnee), FActions(AActions) {}

const String& TCommandeModification::NomDonnee() const {
    return FNetDonnee ? FNetDonnee->NomDonnee() : FNomDonnee;
}

void TCommandeModification::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteString(FNetDonnee ? FNetDonnee->NomDonnee() : FNomDonnee);
}

void TCommandeModification::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->ReadString(FNomDonnee);
    FNetDonnee = NetDonneeDuContexte(AFormateur, FNomDonnee);
}

ComPtr<IMetaInfo> TCommandeModification::GetMetaInfoAlias(TClasseCommandeModification) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

ComPtr<IMetaInfoClasse> TCommandeModification::DeclarerMetaInfoClasse(TClasseObjetSerialisable Self) {
    TVerrouMetaInfo verrou;
    ComPtr<IMetaInfoClasse> classe = inherited::DeclarerMetaInfoClasse(Self);
    if (!Supports<IAvecAliasCommande>(classe)) {
        // Only the command classes record this method in their class reference.
        ComPtr<IMetaInfo> alias = static_cast<TClasseCommandeModification>(Self)->GetMetaInfoAlias();
        if (alias) LierAlias(classe.get(), alias.get());
    }
    return classe;
}

void EcrireObjetCommande(TCustomFormatter& AFormateur, TCommandeModification* ACommande) {
    if (!ACommande) {
        AFormateur.WriteClassIdentity(nullptr);
        return;
    }
    // The class identity as WriteClassIdentity writes an entry, its name, from the name kept
    // with it rather than a copy asked of the entry for every change.
    const TIdentiteCommande& identite = IdentiteCommande(ACommande->ClasseCommande());
    if (identite.Identite)
        AFormateur.WriteString(identite.Nom);
    else
        AFormateur.WriteClassIdentity(nullptr);
    TFSFichierCommandes::ClassInfo.Serialiser(InterfaceDe(ACommande), &AFormateur);
}

std::unique_ptr<TCommandeModification> LireObjetCommande(TCustomFormatter& AFormateur) {
    TObject* objet = nullptr;
    {
        TVerrouMetaInfo verrou;
        ComPtr<IMetaInfo> identite;
        AFormateur.ReadClassIdentity(identite);
        if (!identite) return nullptr;
        ComPtr<IMetaInfoClasse> classe;
        if (auto alias = Supports<IAliasCommande>(identite))
            alias->GetMetaInfoCommande(classe);
        else
            classe = Supports<IMetaInfoClasse>(identite);
        auto instanciateur = Supports<IInstanciateur>(classe);
        if (!instanciateur) return nullptr;
        objet = instanciateur->Instancier();
    }
    std::unique_ptr<TCommandeModification> commande(dynamic_cast<TCommandeModification*>(objet));
    if (!commande) {
        delete objet;
        return nullptr;
    }
    commande->NePlusCompterReferences();
    TFSFichierCommandes::ClassInfo.Deserialiser(InterfaceDe(commande.get()), &AFormateur);
    return commande;
}
