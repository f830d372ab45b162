#include "storage/NetParametresBase.h"

#include "data/persistence/CommandeModificationParametreBase.h"
#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "data/xi/BaseXi.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

TLX_CLASS_IMPL(TNetParametresBase)
TLX_CLASS_IMPL(TNetParametresBaseBrivel)
TLX_CLASS_IMPL(TNetDonneeParametresBase)
TLX_CLASS_IMPL(TNetDonneeParametresBaseBrv)
TLX_CLASS_IMPL(TInfosRollbackParametresBase)

using namespace net_parametres_messages;

namespace {

[[noreturn]] void EchecLectureParametres(const char16_t* ATexte) {
    throw EExceptionLectureFichier(NouvelleErreur(ATexte).get());
}

void VerifierLuParametres(int32_t ALu, int32_t ATaille) {
    if (ALu != ATaille) throw EReadError(rtl_messages::SReadError);
}

// Old tags of the marks product: (old, new, product, the base's version is below).
struct TypeAncienTagParametres {
    const char16_t* Ancien;
    const char16_t* Nouveau;
    TypeProduitVeltrane Produit;
    std::initializer_list<uint8_t> Seuil;
};
const TypeAncienTagParametres cAnciensTagsParametres[] = {
    {u"TPS", u"ANNEE", PVQ_VARENTA, {12, 0, 0, 0}},
    {u"LIBH", u"LIBL", PVQ_VARENTA, {20, 0, 0, 0}},
    {u"CFG", u"PCF", PVQ_VARENTA, {20, 0, 0, 0}},
    {u"IDN", u"PID", PVQ_VARENTA, {20, 0, 0, 0}},
};

} // namespace

TParametresBase* ParametresDeClasse(TBaseXi* ABaseXi, TClass AClasse) {
    if (!ABaseXi) return nullptr;
    for (int32_t i = 0; i < ABaseXi->NombreParametresBase(); ++i) {
        TParametresBase* parametres = ABaseXi->GetParametresBaseFromIndex(i);
        if (parametres->InheritsFrom(AClasse)) return parametres;
    }
    return nullptr;
}

// TNetParametresBase -----------------------------------------------------------------------------

TNetParametresBase::TNetParametresBase(TNetBase* ANetBase, const String& ATag, TParametresBase* AParametres)
    : TObjetInterfacable(false), FNetBase(ANetBase), FTag(ATag), FParametres(AParametres) {
    FLie = FParametres && !(FNetBase && FNetBase->EtatInclus(etats_netbase::SansPersistance));
    if (FLie) FParametres->SetPersistance(this);
}

TNetParametresBase::~TNetParametresBase() {
    if (FLie && FParametres->Persistance() == static_cast<IPersistanceParametresBase*>(this))
        FParametres->SetPersistance(nullptr);
}

TDictionnaireConvertisseurs* TNetParametresBase::Convertisseurs() const {
    return FNetBase ? FNetBase->DictionnaireConvertisseurs() : nullptr;
}

void TNetParametresBase::Ecrire(IFormatter* AFormateur) {
    AFormateur->WriteString(FTag);
}

void TNetParametresBase::Lire(IFormatter* AFormateur) {
    VerifierTag(LireChaine(AFormateur));
}

void TNetParametresBase::VerifierTag(const String& ALu) const {
    if (!AnsiSameText(ALu, FTag)) EchecLectureParametres(STagIncorrect);
}

void TNetParametresBase::EcrireCanary(IFormatter* AFormateur) {
    AFormateur->WriteCardinal(cCanary);
}

void TNetParametresBase::LireCanary(IFormatter* AFormateur) {
    if (LireCardinal(AFormateur) != cCanary) EchecLectureParametres(SCanaryNonVerifie);
}

bool TNetParametresBase::LireBooleen(IFormatter* AFormateur) {
    bool valeur = false;
    VerifierLuParametres(AFormateur->ReadBool(valeur), 1);
    return valeur;
}
uint8_t TNetParametresBase::LireOctet(IFormatter* AFormateur) {
    uint8_t valeur = 0;
    VerifierLuParametres(AFormateur->ReadByte(valeur), 1);
    return valeur;
}
int8_t TNetParametresBase::LireShortInt(IFormatter* AFormateur) {
    int8_t valeur = 0;
    VerifierLuParametres(AFormateur->ReadShortInt(valeur), 1);
    return valeur;
}
uint16_t TNetParametresBase::LireWord(IFormatter* AFormateur) {
    uint16_t valeur = 0;
    VerifierLuParametres(AFormateur->ReadWord(valeur), 2);
    return valeur;
}
int32_t TNetParametresBase::LireInteger(IFormatter* AFormateur) {
    int32_t valeur = 0;
    VerifierLuParametres(AFormateur->ReadInteger(valeur), 4);
    return valeur;
}
uint32_t TNetParametresBase::LireCardinal(IFormatter* AFormateur) {
    uint32_t valeur = 0;
    VerifierLuParametres(AFormateur->ReadCardinal(valeur), 4);
    return valeur;
}
int64_t TNetParametresBase::LireInt64(IFormatter* AFormateur) {
    int64_t valeur = 0;
    VerifierLuParametres(AFormateur->ReadInt64(valeur), 8);
    return valeur;
}
double TNetParametresBase::LireReal(IFormatter* AFormateur) {
    double valeur = 0;
    VerifierLuParametres(AFormateur->ReadReal(valeur), 8);
    return valeur;
}
TDateTime TNetParametresBase::LireDateTime(IFormatter* AFormateur) {
    TDateTime valeur;
    VerifierLuParametres(AFormateur->ReadDateTime(valeur), 8);
    return valeur;
}
String TNetParametresBase::LireChaine(IFormatter* AFormateur) {
    String valeur;
    AFormateur->ReadString(valeur);
    return valeur;
}
void TNetParametresBase::LireOctets(IFormatter* AFormateur, void* AOctets, int32_t ATaille) {
    VerifierLuParametres(AFormateur->ReadBuffer(AOctets, ATaille), ATaille);
}

TBytes TNetParametresBase::LireOctetsComptes(IFormatter* AFormateur) {
    const uint32_t taille = LireCardinal(AFormateur);
    TStream* flux = AFormateur->GetStream();
    if (taille > uint64_t(flux->Size() - flux->Position())) throw EReadError(rtl_messages::SReadError);
    TBytes octets(taille);
    if (taille) LireOctets(AFormateur, octets.data(), int32_t(taille));
    return octets;
}

void TNetParametresBase::EcrireOctetsComptes(IFormatter* AFormateur, const TBytes& AOctets) {
    AFormateur->WriteCardinal(uint32_t(AOctets.size()));
    if (!AOctets.empty()) AFormateur->WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
}

void TNetParametresBase::AvantModification() {
    if (FNetBase && !FNetBase->EtatInclus(etats_netbase::LectureDonnees)) FNetBase->CompterModification();
    auto* gestionnaire = FNetBase ? SupportsObjet<IBaseTrans>(FNetBase).get() : nullptr;
    if (!gestionnaire) return;
    ComPtr<ITransactionNetBase> courante;
    gestionnaire->GetTransactionCourante(courante);
    ComPtr<ITransactionBase> transaction = courante;
    while (transaction) {
        if (auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(
                transaction->GetInfosSupplementaire(TInfosRollbackParametresBase::cNom)))
            infos->AddBackupSiNecessaire(this);
        ComPtr<ITransactionBase> parent;
        transaction->GetParent(parent);
        transaction = parent;
    }
}

void TNetParametresBase::NotifierModification(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres,
                                              bool AForcer) {
    if (!FNetBase) return;
    if (auto gestion = SupportsObjet<IGestionNetModifParametreBase>(FNetBase))
        gestion->NotifierModificationParametreBase(FTag, AIndex, AParametres, AForcer);
}

bool TNetParametresBase::ModificationHorsJournal() {
    if (!FNetBase || FNetBase->EtatInclus(etats_netbase::LectureDonnees)) return true;
    if (FNetBase->GetJournalActif()) return false;
    SignalerModificationHorsJournal(FNetBase);
    return true;
}

void SignalerModificationHorsJournal(TNetBase* ANetBase) {
    // Only the next whole write of the base keeps the change: the base counts as modified (the
    // controller passes over a simulation, a base being read or one not loaded).
    if (IControleurModifications* controleur = ANetBase ? ANetBase->ControleurModifications() : nullptr)
        controleur->NotifierModification();
}

String TNetParametresBase::GetNomFichier() const {
    return FNetBase ? FNetBase->NomFichier() : String();
}

bool TNetParametresBase::EstBaseChargee() const {
    return FNetBase && FNetBase->EtatInclus(etats_netbase::Chargee);
}

// TNetParametresBaseBrivel ----------------------------------------------------------------------

TypeVersion TNetParametresBaseBrivel::VersionBase() const {
    return NetBase() ? NetBase()->GetVersion() : TypeVersion();
}

TypeProduitVeltrane TNetParametresBaseBrivel::ProduitBase() const {
    return NetBase() ? NetBase()->ProduitEcriture() : PVQ_NONASSIGNE;
}

bool TNetParametresBaseBrivel::VersionInferieureA(std::initializer_list<uint8_t> ASeuil) const {
    return VersionBase() < TypeVersion(ASeuil);
}

String TNetParametresBaseBrivel::TraduireTag(const String& ALu) const {
    String tag = ALu;
    const TypeProduitVeltrane produit = ProduitBase();
    const TypeVersion version = VersionBase();
    for (const TypeAncienTagParametres& ancien : cAnciensTagsParametres)
        if (produit == ancien.Produit && tag == ancien.Ancien && version < TypeVersion(ancien.Seuil))
            tag = ancien.Nouveau;
    return tag;
}

void TNetParametresBaseBrivel::Lire(IFormatter* AFormateur) {
    VerifierTag(TraduireTag(LireChaine(AFormateur)));
}

// TDictionnaireNetParametresBase -----------------------------------------------------------------

void TDictionnaireNetParametresBase::AjouterNetParametresBase(TNetParametresBase* ABloc) {
    std::unique_ptr<TNetParametresBase> bloc(ABloc);
    if (GetParametre(bloc->Tag())) throw EInvalidOperation(Format(STagEnDouble, bloc->Tag()));
    FBlocs.push_back(std::move(bloc));
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const String& ATag) const {
    for (const auto& bloc : FBlocs)
        if (bloc->Tag() == ATag) return bloc.get();
    return nullptr;
}

// TNetDonneeParametresBase -----------------------------------------------------------------------

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase) : TCustomNetDonnee(ANetBase, cNom) {}

void TNetDonneeParametresBase::AjouterNetParametresBase(TNetParametresBase* ABloc) {
    if (ABloc) FDictionnaire.AjouterNetParametresBase(ABloc);
}

void TNetDonneeParametresBase::TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
    if (!commande) return;
    TNetParametresBase* bloc = FDictionnaire.GetParametre(commande->Texte());
    if (bloc && bloc->Parametres())
        bloc->Parametres()->AppliquerModification(uint32_t(commande->Valeur()), commande->Parametres());
}

TNetDonneeParametresBaseBrv::TNetDonneeParametresBaseBrv(TNetBase* ANetBase) : TNetDonneeParametresBase(ANetBase) {
    switch (ANetBase ? ANetBase->ProduitEcriture() : PVQ_NONASSIGNE) {
    case PVQ_TLX:
        SetVersion(TypeVersion{16, 0, 0, 0});
        break;
    case PVQ_VARENTA:
        SetVersion(TypeVersion{11, 0, 0, 0});
        break;
    default:
        break;
    }
}

// TInfosRollbackParametresBase -------------------------------------------------------------------

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictionnaire)
    : TInfosTransactionSupplementaire(cNom), FDictParametres(ADictionnaire) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

bool TInfosRollbackParametresBase::ASauvegarde(const String& ATag) const {
    for (const auto& [tag, formateur] : FAssociationNomParametreStreamBackup)
        if (tag == ATag) return true;
    return false;
}

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ABloc) {
    if (ASauvegarde(ABloc->Tag())) return;
    auto formateur = std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, new TMemoryStream, true);
    try {
        ABloc->Ecrire(formateur.get());
    } catch (const Exception&) {
        return; // no backup: the change goes on without one
    }
    FAssociationNomParametreStreamBackup.emplace_back(ABloc->Tag(), std::move(formateur));
}

void TInfosRollbackParametresBase::Rollback(bool) {
    for (auto& [tag, formateur] : FAssociationNomParametreStreamBackup) {
        TNetParametresBase* bloc = FDictParametres ? FDictParametres->GetParametre(tag) : nullptr;
        if (!bloc) continue;
        formateur->GetStream()->SetPosition(0);
        // Putting values back is no change to journal or to back up: the link is off meanwhile.
        TParametresBase* parametres = bloc->Parametres();
        ComPtr<IPersistanceParametresBase> lien(parametres ? parametres->Persistance() : nullptr);
        if (parametres) parametres->SetPersistance(nullptr);
        try {
            bloc->Lire(formateur.get());
        } catch (...) {
            if (parametres) parametres->SetPersistance(lien.get());
            throw;
        }
        if (parametres) parametres->SetPersistance(lien.get());
    }
}
