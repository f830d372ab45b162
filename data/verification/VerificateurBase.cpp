#include "data/verification/VerificateurBase.h"

#include "data/verification/ChainageErreurs.h"
#include "data/verification/EnvironnementVerification.h"
#include "data/verification/VerificationUnitaire.h"
#include "data/xi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"
#include "platform/Debogueur.h"

TLX_CLASS_IMPL(TVerificateurBase)

namespace {

constexpr const char16_t* STitreReferences = u"DETECTION DE PROBLEMES DE REFERENCEMENTS";
constexpr const char16_t* STitreMetiers = u"DETECTION PROBLEMES VERIFICATIONS METIERS (";
constexpr const char16_t* STitreTout = u"DETECTION PROBLEMES !!";
constexpr const char16_t* STitreFinLecture =
    u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE";

} // namespace

TVerificateurBase::TVerificateurBase(TBaseXi* ABaseXi, bool AVerificationFinLecture,
                                     TypeOptionsVerification AOptionsParDefaut)
    : TCustomVerifiable(AOptionsParDefaut), FBaseXi(ABaseXi),
      FVerificationFinLecture(AVerificationFinLecture) {}

TVerificateurBase::~TVerificateurBase() = default;

void TVerificateurBase::CreerVerificateurs() {
    if (FVerificateursCrees) return;
    FVerificateursCrees = true;
    AjouterVerificateursTables();
    CompleterVerificateurs();
}

void TVerificateurBase::AjouterVerificateurTable(TVerificateurTable* AVerificateur) {
    std::unique_ptr<TVerificateurTable> verificateur(AVerificateur);
    const String cle = verificateur->GetClassXi();
    if (!FVerificateursTables.emplace(cle, std::move(verificateur)).second)
        throw EListError(rtl_messages::SGenericDuplicateItem);
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(const TXiClientServeur_* ATable) const {
    if (!ATable) return nullptr;
    auto it = FVerificateursTables.find(ATable->ClassName());
    return it == FVerificateursTables.end() ? nullptr : it->second.get();
}

void TVerificateurBase::Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    ComPtr<IOptionsVerification> options(AOptions);
    if (!options) {
        if (OptionsParDefaut().Empty()) return;
        options = CreerOptionsVerification(OptionsParDefaut());
    }
    const TypeOptionsVerification ov = options->GetOptions();
    if (!GetVerificationActive() && !ov.Contains(OV_InvocationManuelle)) return;
    // Corrected references do not keep their articles from the rules.
    std::unique_ptr<TDictionnaireNumerosEnErreur> enErreur;
    if (!ov.Contains(OV_AvecCorrection)) enErreur = std::make_unique<TDictionnaireNumerosEnErreur>();

    ComPtr<IErreur> references;
    VerifierReferencementsTables(options.get(), enErreur.get(), references);
    if (references && ov.Contains(OV_ArretSurErreur)) {
        AResultat = references;
    } else {
        ComPtr<IErreur> metiers;
        VerifierSpecifiquesTables(options.get(), enErreur.get(), metiers);
        if (OptionsLibrairies.database.coutVerificateurs) TracerCoutsVerificateurs();
        if (references && metiers) {
            AjouterErreurResultat(references.get(), AResultat, STitreTout);
            AResultat->AjouterResultat(metiers.get());
        } else {
            AResultat = references ? references : metiers;
        }
    }
    if (AResultat) SignalerErreurs(options.get(), AResultat.get());
}

void TVerificateurBase::VerifierReferencementsTables(IOptionsVerification* AOptions,
                                                     TDictionnaireNumerosEnErreur* ANumerosEnErreur,
                                                     ComPtr<IErreur>& AResultat) {
    const TypeOptionsVerification ov = AOptions->GetOptions();
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
        TVerificateurTable* verificateur = GetVerificateurTable(FBaseXi->GetTableFromIndex(i));
        if (!verificateur) continue;
        ComPtr<IErreur> erreur;
        verificateur->VerifierReferencements(AOptions, ANumerosEnErreur, erreur);
        if (erreur) {
            AjouterErreurResultat(erreur.get(), AResultat, STitreReferences);
            if (ov.Contains(OV_ArretSurErreur)) return;
        }
        if (CederALaSaisie(ov)) return;
    }
}

void TVerificateurBase::VerifierSpecifiquesTables(IOptionsVerification* AOptions,
                                                  TDictionnaireNumerosEnErreur* ANumerosEnErreur,
                                                  ComPtr<IErreur>& AResultat) {
    const TypeOptionsVerification ov = AOptions->GetOptions();
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
        TVerificateurTable* verificateur = GetVerificateurTable(FBaseXi->GetTableFromIndex(i));
        if (!verificateur) continue;
        std::span<const uint32_t> numeros;
        if (ANumerosEnErreur) {
            auto it = ANumerosEnErreur->find(verificateur->GetClassXi());
            if (it != ANumerosEnErreur->end()) numeros = it->second;
        }
        ComPtr<IErreur> erreur;
        verificateur->VerifierSpecifiques(AOptions, numeros, erreur);
        if (erreur) {
            AjouterErreurResultat(erreur.get(), AResultat, STitreMetiers + verificateur->ClassName() + u")");
            if (ov.Contains(OV_ArretSurErreur)) return;
        }
        if (CederALaSaisie(ov)) return;
    }
}

void TVerificateurBase::TracerCoutsVerificateurs() {
    std::vector<TVerificateurTable*> verificateurs;
    uint32_t total = 0;
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i)
        if (TVerificateurTable* v = GetVerificateurTable(FBaseXi->GetTableFromIndex(i))) {
            verificateurs.push_back(v);
            for (const auto& regle : v->VerificationsArticles()) total += regle->FTickCount;
        }
    platform::EcrireVersDebogueur(
        ToUtf8(Format(u"TOP 10 des durées de vérificateurs (total = %d ms) :", total)));
    for (int32_t rang = 1; rang <= 10; ++rang) {
        TVerificationArticle* plusCouteux = nullptr;
        TVerificateurTable* table = nullptr;
        uint32_t valeurMax = 0;
        int32_t position = 0;
        for (TVerificateurTable* v : verificateurs) {
            TVerificationArticle* avant = plusCouteux;
            v->ChercherCoutMaximum(plusCouteux, valeurMax, position);
            if (plusCouteux != avant) table = v;
        }
        if (!plusCouteux) return;
        platform::EcrireVersDebogueur(ToUtf8(Format(u"  %2d : %d ms pour le vérificateur n°%d de la table %s",
                                                    rang, valeurMax, position, table->GetClassXi())));
        plusCouteux->FTickCount = 0;
    }
}

void VerificationFinLecture(TVerificateurBase* AVerificateur, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (!AVerificateur || !AVerificateur->VerificationFinLecture()) return;
    TypeOptionsVerification options{OV_AvecMessage, OV_InvocationManuelle, OV_FinDeLecture};
    if (TEnvironnementVerification::ToucheControle()) options.Include(OV_AvecCorrection);
    ComPtr<IErreur> resultat;
    AVerificateur->Verifier(CreerOptionsVerification(options).get(), resultat);
    AjouterErreurResultat(resultat.get(), AResultat, STitreFinLecture);
}
