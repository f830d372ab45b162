#include "data/persistence/ListeNetBases.h"

#include "data/persistence/NetSessionDeTravail.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/InvocateurMultiple.h"

#include <algorithm>

TLX_CLASS_IMPL(TPublisherListeBases)
TLX_CLASS_IMPL(TListeNetBases)
TLX_CLASS_IMPL(TAbonneurEvenementListeNetBase)

// TPublisherListeBases ------------------------------------------------------------------------

std::vector<String> TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvenement) {
    return {GetEnumName(AEvenement)};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                                       TypeCoupleBaseXiNetBase& ACouple) {
    Notifier(EvenementListeBases(AEvenement), &ACouple);
}

bool TPublisherListeBases::QuelEvenementListeBases(StringView AElement, TypeEvenementListeBase& AEvenement) {
    const int64_t valeur = GetEnumValue(TypeInfo<TypeEvenementListeBase>(), AElement);
    if (valeur < ELB_AjoutCreation || valeur > ELB_Suppression) return false;
    AEvenement = TypeEvenementListeBase(valeur);
    return true;
}

// TListeNetBases ------------------------------------------------------------------------------

TListeNetBases::TListeNetBases(IInstanciateurBase* AInstanciateur)
    : TObjetInterfacable(true), FInstanciateur(AInstanciateur),
      FPublisher(std::make_unique<TPublisherListeBases>()) {}

TListeNetBases::~TListeNetBases() {
    Vider();
}

int32_t TListeNetBases::GetValeurInstanciateur() {
    return FInstanciateur ? FInstanciateur->GetValeur() : 0;
}

TypeCoupleBaseXiNetBase* TListeNetBases::Couple(int32_t ANumeroBase) {
    if (ANumeroBase < 0 || size_t(ANumeroBase) >= FCouples.size()) return nullptr;
    return &FCouples[size_t(ANumeroBase)];
}

TNetBase* TListeNetBases::CreerBase(int32_t ANumeroBase, IInstanciateurBase* AInstanciateur) {
    if (ANumeroBase < 0) return nullptr;
    IInstanciateurBase* instanciateur = AInstanciateur ? AInstanciateur : FInstanciateur.get();
    if (!instanciateur) return nullptr;
    if (size_t(ANumeroBase) >= FCouples.size()) FCouples.resize(size_t(ANumeroBase) + 1);
    // A base already at that number is replaced: it goes first, as a removal.
    SupprimerBase(ANumeroBase);
    TypeCoupleBaseXiNetBase couple;
    TBaseXi* baseXi = nullptr;
    instanciateur->CreerCouple(ANumeroBase, baseXi, couple);
    if (!couple.BaseXi) couple.BaseXi = baseXi;
    FCouples[size_t(ANumeroBase)] = couple;
    if (!couple.NetBase) return nullptr;
    couple.NetBase->SetBaseXi(couple.BaseXi);
    if (FEcouteur) FEcouteur->BaseXiChange(ANumeroBase, couple.BaseXi);
    FPublisher->NotifierEvenementListeBases(ELB_AjoutCreation, couple);
    return couple.NetBase;
}

TNetBase* TListeNetBases::GetNetBase(int32_t ANumeroBase) {
    const auto* couple = Couple(ANumeroBase);
    return couple ? couple->NetBase : nullptr;
}

TBaseXi* TListeNetBases::GetBaseXi(int32_t ANumeroBase) {
    const auto* couple = Couple(ANumeroBase);
    return couple ? couple->BaseXi : nullptr;
}

void TListeNetBases::Liberer(TypeCoupleBaseXiNetBase& ACouple) {
    // The net base refers to its base of tables until it is destroyed: it goes first.
    delete ACouple.NetBase;
    delete ACouple.BaseXi;
    ACouple = {};
}

void TListeNetBases::SupprimerBase(int32_t ANumeroBase) {
    auto* couple = Couple(ANumeroBase);
    if (!couple || !couple->NetBase) return;
    if (FEcouteur) FEcouteur->BaseXiChange(ANumeroBase, nullptr);
    TypeCoupleBaseXiNetBase copie = *couple;
    FPublisher->NotifierEvenementListeBases(ELB_Suppression, copie);
    Liberer(FCouples[size_t(ANumeroBase)]);
}

int32_t TListeNetBases::IndiceDeNetBase(TNetBase* ANetBase) {
    if (!ANetBase) return -1;
    for (size_t i = 0; i < FCouples.size(); ++i)
        if (FCouples[i].NetBase == ANetBase) return int32_t(i);
    return -1;
}

bool TListeNetBases::NetBaseExiste(int32_t ANumeroBase) {
    return GetNetBase(ANumeroBase) != nullptr;
}

TNetBase* TListeNetBases::BaseChargee(int32_t ANumeroBase) {
    TNetBase* base = GetNetBase(ANumeroBase);
    return base && base->EstChargee() ? base : nullptr;
}

bool TListeNetBases::NetBaseChargee(int32_t ANumeroBase) {
    return BaseChargee(ANumeroBase) != nullptr;
}

bool TListeNetBases::NetBaseModifiee(int32_t ANumeroBase) {
    TNetBase* base = GetNetBase(ANumeroBase);
    return base && base->ControleurModifications() && base->ControleurModifications()->GetModifiee();
}

String TListeNetBases::NomCourtNetBase(int32_t ANumeroBase) {
    TNetBase* base = BaseChargee(ANumeroBase);
    return base ? ExtractFileName(base->NomFichier()) : String();
}

String TListeNetBases::NomAffichageNetBase(int32_t ANumeroBase) {
    TNetBase* base = BaseChargee(ANumeroBase);
    if (!base) return {};
    return base->NomAffichage().empty() ? ExtractFileName(base->NomFichier()) : base->NomAffichage();
}

String TListeNetBases::RepertoireNetBase(int32_t ANumeroBase) {
    TNetBase* base = BaseChargee(ANumeroBase);
    return base ? ExtractFilePath(base->NomFichier()) : String();
}

int32_t TListeNetBases::PremierNumeroLibre() {
    for (size_t i = 0; i < FCouples.size(); ++i)
        if (!FCouples[i].NetBase) return int32_t(i);
    return int32_t(FCouples.size());
}

void TListeNetBases::Vider() {
    // Each base goes as a removal, so that its subscribers let go of it before it is freed.
    for (size_t i = 0; i < FCouples.size(); ++i) SupprimerBase(int32_t(i));
    FCouples.clear();
}

// TAbonneurEvenementListeNetBase --------------------------------------------------------------

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(
    IListeNetBases* AListe, int32_t ANumeroBase, TGestionnaireSessionDeTravail ASession,
    TGestionnaireEvenementNetBase AEvenementBase, TGestionnaireEvenementListeBase AEvenementListe)
    : FListe(AListe), FNumeroBase(ANumeroBase), FSession(ASession), FEvenementBase(AEvenementBase),
      FEvenementListe(AEvenementListe) {
    FListe->GetPublisher()->AbonnerATout({&SurEvenement, this});
}

TAbonneurEvenementListeNetBase::~TAbonneurEvenementListeNetBase() {
    FListe->GetPublisher()->Desabonner({}, {&SurEvenement, this});
    while (!FBasesSuivies.empty()) Suivre(FBasesSuivies.back(), false);
}

void TAbonneurEvenementListeNetBase::SurEvenement(void* AObjet, TPublisher*,
                                                  std::span<const String> AEvenement, void* AArg) {
    TypeEvenementListeBase evenement;
    if (AEvenement.empty() || !AArg ||
        !TPublisherListeBases::QuelEvenementListeBases(AEvenement[0], evenement))
        return;
    static_cast<TAbonneurEvenementListeNetBase*>(AObjet)->TraiterEvenement(
        evenement, *static_cast<const TypeCoupleBaseXiNetBase*>(AArg));
}

void TAbonneurEvenementListeNetBase::TraiterEvenement(TypeEvenementListeBase AEvenement,
                                                      const TypeCoupleBaseXiNetBase& ACouple) {
    if (!ACouple.NetBase) return;
    if (FNumeroBase != -1 && FNumeroBase != ACouple.NetBase->NumeroBase()) return;
    if (FEvenementListe) FEvenementListe(AEvenement, ACouple);
    Suivre(ACouple.NetBase, AEvenement != ELB_Suppression);
}

void TAbonneurEvenementListeNetBase::Suivre(TNetBase* ANetBase, bool ASuivre) {
    TGestionnaireInvocateursMultiples* evenements = ANetBase->GestionnaireEvenements();
    if (!evenements) return;
    auto& base = evenements->Creer<TEvenementNetBase>();
    auto& session = evenements->Creer<TSessionDeTravailChangeEvent>();
    auto suivie = std::find(FBasesSuivies.begin(), FBasesSuivies.end(), ANetBase);
    if (ASuivre) {
        if (FEvenementBase) base.Ajouter(FEvenementBase);
        if (FSession) session.Ajouter(FSession);
        if (suivie == FBasesSuivies.end()) FBasesSuivies.push_back(ANetBase);
    } else {
        if (FEvenementBase) base.Enlever(FEvenementBase);
        if (FSession) session.Enlever(FSession);
        if (suivie != FBasesSuivies.end()) FBasesSuivies.erase(suivie);
    }
}

// Application-wide helpers --------------------------------------------------------------------

namespace {
ComPtr<IListeNetBases> Liste() {
    return ExtensionDe<IListeNetBases>();
}
} // namespace

TNetBase* GetNetBase(int32_t ANumeroBase) {
    auto liste = Liste();
    return liste ? liste->GetNetBase(ANumeroBase) : nullptr;
}

TNetBase* GetNetBaseCourante() {
    return GetNetBase(int32_t(NumeroBaseCourante));
}

void SupprimerNetBase(int32_t ANumeroBase) {
    if (auto liste = Liste()) liste->SupprimerBase(ANumeroBase);
}

int32_t NumeroDeNetBase(TNetBase* ANetBase) {
    auto liste = Liste();
    return liste ? liste->IndiceDeNetBase(ANetBase) : -1;
}

bool NetBaseExiste(int32_t ANumeroBase) {
    auto liste = Liste();
    return liste && liste->NetBaseExiste(ANumeroBase);
}

bool NetBaseChargee(int32_t ANumeroBase) {
    auto liste = Liste();
    return liste && liste->NetBaseChargee(ANumeroBase);
}

int32_t PremierNumeroLibre() {
    auto liste = Liste();
    return liste ? liste->PremierNumeroLibre() : 0;
}

int32_t NumeroBaseLibre(int32_t AExclu) {
    if (!Liste()) return -1;
    for (int32_t n = 0; n <= 3; ++n)
        if (n != AExclu && !NetBaseExiste(n)) return n;
    return -1;
}

int32_t NumeroBasePrincipale() {
    return NetBaseExiste(0) ? 0 : -1;
}

String NomFichierNetBase(int32_t ANumeroBase) {
    TNetBase* base = GetNetBase(ANumeroBase);
    return base ? base->NomFichier() : String();
}

String NomCourtNetBase(int32_t ANumeroBase) {
    auto liste = Liste();
    return liste ? liste->NomCourtNetBase(ANumeroBase) : String();
}

String RepertoireNetBase(int32_t ANumeroBase) {
    auto liste = Liste();
    return liste ? liste->RepertoireNetBase(ANumeroBase) : String();
}

bool NetBaseModifiee(int32_t ANumeroBase) {
    auto liste = Liste();
    return liste && liste->NetBaseModifiee(ANumeroBase);
}
