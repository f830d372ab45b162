#include "data/persistence/CommandeModificationParametreBase.h"

#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/CustomFormatter.h"

#include <algorithm>

TLX_CLASS_IMPL(TCommandeModificationParametreBase)

namespace {
struct TInitialisationCommandeModificationParametreBase {
    TInitialisationCommandeModificationParametreBase() { TCommandeModificationParametreBase::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationCommandeModificationParametreBase;

constexpr TGUID GuidAliasMP = TGUID::Parse("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}");
// A name and a class identity: two strings.
constexpr int64_t TailleMinimaleParametre = 8;
} // namespace

TCommandeModificationParametreBase::TCommandeModificationParametreBase(bool AvecComptageReferences)
    : TCommandeModification(AvecComptageReferences) {}

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    TCustomNetDonnee* AParametres, std::span<const ComPtr<ICustomParametre>> AListeParametres,
    const String& ATexte, int32_t AValeur)
    : TCommandeModification(AParametres,
                            TypeActionsCommandeSerialisee{ACS_EcritureDansFichier, ACS_DiffusionClient}),
      FTexte(ATexte), FValeur(AValeur) {
    for (const ComPtr<ICustomParametre>& parametre : AListeParametres)
        if (parametre) Ajouter(parametre);
}

ComPtr<IMetaInfo> TCommandeModificationParametreBase::GetMetaInfoAlias(TClasseCommandeModification) {
    return TSingletonMetaInfo::GetMetaInfo(GuidAliasMP, u"MP");
}

void TCommandeModificationParametreBase::Ajouter(ComPtr<ICustomParametre> AParametre) {
    const String nom = AParametre->GetNom();
    auto meme = std::find_if(FListe.begin(), FListe.end(),
                             [&](const ComPtr<ICustomParametre>& p) { return p->GetNom() == nom; });
    if (meme != FListe.end())
        *meme = AParametre;
    else
        FListe.push_back(AParametre);
    FParametres.AddOrSetValue(nom, std::move(AParametre));
}

void TCommandeModificationParametreBase::Serialiser(IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation AFormat) {
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FTexte);
    AFormateur->WriteInteger(FValeur);
    AFormateur->WriteInteger(int32_t(FListe.size()));
    for (const ComPtr<ICustomParametre>& parametre : FListe) {
        AFormateur->WriteString(parametre->GetNom());
        AFormateur->WriteInterface(parametre.get(), &TFSElements::ClassInfo);
    }
}

void TCommandeModificationParametreBase::Deserialiser(IFormatter* AFormateur,
                                                      TypeClasseFormatSerialisation AFormat) {
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadString(FTexte);
    AFormateur->ReadInteger(FValeur);
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || nombre * TailleMinimaleParametre > flux->Size() - flux->Position())
        throw EReadError(rtl_messages::SReadError);
    FListe.clear();
    FParametres.Clear();
    for (int32_t i = 0; i < nombre; ++i) {
        String nom;
        AFormateur->ReadString(nom);
        ComPtr<IInterface> objet = AFormateur->ReadInterface(&TFSElements::ClassInfo);
        auto parametre = Supports<ICustomParametre>(objet);
        if (!parametre) {
            LibererObjetLu(objet);
            continue;
        }
        parametre->GetParametre()->Nom = nom;
        Ajouter(parametre);
    }
}
