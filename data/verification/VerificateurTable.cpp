#include "data/verification/VerificateurTable.h"

#include "data/verification/ChainageErreurs.h"
#include "data/verification/EnvironnementVerification.h"
#include "data/verification/SuiviSuppressions.h"
#include "data/verification/VerificationUnitaire.h"
#include "data/xi/Referencements.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Assert.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

TLX_CLASS_IMPL(TVerificateurTable)

namespace {

const String STirets = u"---------------------------";

bool VerificateursChronometres() {
    return OptionsLibrairies.database.coutVerificateurs;
}

// The text of the invalid references, as the refusal of a change would give it.
String TexteReferencementsInvalides(std::vector<TReferencement*> AReferencements) {
    return EExceptionReferencementInvalide(std::move(AReferencements)).Message();
}

String TexteErreur(IErreur* AErreur) {
    return TexteResultats(AErreur, false, u"\r\n");
}

} // namespace

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi)
    : FBaseXi(ABaseXi), FXiObj(AXi) {}

TVerificateurTable::~TVerificateurTable() = default;

std::unique_ptr<TVerificateurTable> TVerificateurTable::Creer(const TDescripteur* AClasse, TBaseXi* ABaseXi,
                                                              bool AInitialiser, TXiClientServeur_* AXi) {
    std::unique_ptr<TVerificateurTable> verificateur(AClasse->Construire(ABaseXi, AXi));
    TLX_ASSERT(verificateur != nullptr, u"Classe de vérificateur de table sans constructeur");
    if (AInitialiser) verificateur->Initialiser();
    return verificateur;
}

void TVerificateurTable::Initialiser() {
    FVerificateursArticles.clear();
    FVerificateursTable.clear();
    FCorrecteursArticles.clear();
}

String TVerificateurTable::GetClassXi() const {
    return FXiObj ? FXiObj->ClassName() : String();
}

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification) {
    FVerificateursArticles.emplace_back(AVerification);
    AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::AjouterVerificationTable(TVerificationTable* AVerification) {
    FVerificateursTable.emplace_back(AVerification);
    AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::AjouterVerificationUnitaire(TVerificationUnitaire* AVerification) {
    if (auto* article = dynamic_cast<TVerificationArticle*>(AVerification))
        AjouterVerificationArticle(article);
    else if (auto* table = dynamic_cast<TVerificationTable*>(AVerification))
        AjouterVerificationTable(table);
    else {
        delete AVerification;
        TLX_ASSERT(false, u"Règle ni d'article ni de table");
    }
}

void TVerificateurTable::DeclarerCorrecteurReference(ICorrecteurArticle* ACorrecteur) {
    ComPtr<ICorrecteurArticle> correcteur(ACorrecteur);
    if (!correcteur || !correcteur->Preparer(FBaseXi, FXiObj)) return;
    if (!FCorrecteursArticles.emplace(correcteur->GetInfoChamp().Descripteur, correcteur).second)
        throw EListError(rtl_messages::SGenericDuplicateItem);
}

ICorrecteurArticle* TVerificateurTable::CorrecteurDeChamp(const TChampXi& AChamp) const {
    auto it = FCorrecteursArticles.find(AChamp.Descripteur);
    return it == FCorrecteursArticles.end() ? nullptr : it->second.get();
}

// References --------------------------------------------------------------------------------

void TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions,
                                                TDictionnaireNumerosEnErreur* ANumerosEnErreur,
                                                ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (!AOptions) return;
    const TypeOptionsVerification options = AOptions->GetOptions();
    const bool corriger = options.Contains(OV_AvecCorrection) && !FCorrecteursArticles.empty();
    std::vector<uint32_t> numeros, enErreur;
    FXiObj->TousLesNumeros(numeros);
    String texte;
    std::vector<TReferencement*> invalides;
    for (uint32_t numero : numeros) {
        if (!FXiObj->Existe(numero)) continue;
        FXiObj->ReferencementsInvalides(FXiObj->RecordDe(numero), invalides);
        if (invalides.empty()) continue;
        enErreur.push_back(numero);
        if (texte.empty()) texte = STirets + u"\r\nTABLE " + GetClassXi() + u"\r\n" + STirets + u"\r\n";
        texte += Format(u"Article numéro %d : ", numero) + TexteReferencementsInvalides(invalides) + u"\r\n";
        if (options.Contains(OV_ArretSurErreur)) {
            AOptions->SetArretDemande(true);
            break;
        }
        if (!corriger) continue;
        for (TReferencement* r : invalides) {
            if (!FXiObj->Existe(numero)) break;
            ICorrecteurArticle* correcteur = CorrecteurDeChamp(r->Champ());
            if (!correcteur) continue;
            TSuiviSuppressions suivi(FBaseXi);
            try {
                ComPtr<IErreur> resultat;
                correcteur->Corriger(numero, resultat);
                texte += Format(u"   %s - %s", r->ToString(), TexteErreur(resultat.get())) + u"\r\n";
            } catch (const Exception& e) {
                texte +=
                    Format(u"   %s - Exception sur correction = %s", r->ToString(), e.Message()) + u"\r\n";
            }
            texte += suivi.Lignes(FXiObj, numero);
        }
    }
    if (ANumerosEnErreur && !enErreur.empty()) (*ANumerosEnErreur)[GetClassXi()] = std::move(enErreur);
    if (!texte.empty()) AResultat = new TErreur(texte);
}

// Rules ---------------------------------------------------------------------------------------

void TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions,
                                             std::span<const uint32_t> ANumerosEnErreur,
                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if ((FVerificateursArticles.empty() && FVerificateursTable.empty()) || !AOptions) return;
    const TypeOptionsVerification options = AOptions->GetOptions();
    if (options.Empty()) return;
    ComPtr<TOptionsVerificationArticle> optionsArticle(new TOptionsVerificationArticle(options));
    String texte;
    if (VerifierArticles(*optionsArticle, ANumerosEnErreur, texte)) VerifierTable(*optionsArticle, texte);
    if (!texte.empty()) AResultat = new TErreur(texte);
}

bool TVerificateurTable::VerifierArticles(TOptionsVerificationArticle& AOptions,
                                          std::span<const uint32_t> ANumerosEnErreur, String& ATexte) {
    if (FVerificateursArticles.empty()) return true;
    const bool chronometre = VerificateursChronometres();
    if (chronometre)
        for (auto& v : FVerificateursArticles) v->FTickCount = 0;
    const bool arretSurErreur = AOptions.Contient(OV_ArretSurErreur);
    std::vector<uint32_t> numeros;
    FXiObj->TousLesNumeros(numeros);
    for (uint32_t numero : numeros) {
        if (!FXiObj->Existe(numero)) continue;
        if (std::binary_search(ANumerosEnErreur.begin(), ANumerosEnErreur.end(), numero)) {
            ATexte += Format(u"%s - Article n°%d non vérifié à cause d'erreurs de référencements",
                             ClassName(), numero) +
                      u"\r\n";
        } else {
            AOptions.SetArretDemande(false);
            for (auto& v : FVerificateursArticles) {
                const uint32_t debut = chronometre ? TEnvironnementVerification::Ticks() : 0;
                VerifierLArticleNumero(v.get(), numero, ATexte, AOptions);
                if (chronometre) v->FTickCount += TEnvironnementVerification::Ticks() - debut;
                if (!AOptions.GetArretDemande()) continue;
                if (arretSurErreur) return false;
                break;
            }
        }
        if (!AOptions.ContinuerArticles) break;
        if ((numero + 1) % 150 == 0 && CederALaSaisie(AOptions.GetOptions())) break;
    }
    return true;
}

void TVerificateurTable::VerifierTable(TOptionsVerificationArticle& AOptions, String& ATexte) {
    // A stop that the last article's rules requested (after deleting it, say) concerns that
    // article only: the table rules still run.
    AOptions.SetArretDemande(false);
    for (auto& v : FVerificateursTable) {
        AOptions.NombreCorrections = 0;
        AOptions.Continuer = true;
        while (AOptions.Continuer && !AOptions.GetArretDemande()) {
            ComPtr<IErreur> erreur;
            v->Tester(AOptions, erreur);
            if (!erreur) break;
            ChainerErreurEtDetruireErreurFille(ATexte, erreur);
            if (AOptions.Contient(OV_ArretSurErreur)) {
                AOptions.SetArretDemande(true);
                break;
            }
            if (!AOptions.Contient(OV_AvecCorrection)) {
                AOptions.Continuer = false;
                break;
            }
            if (AOptions.NombreCorrections >= NombreMaximalCorrections) {
                ComPtr<IErreur> abandon(new TErreur(
                    Format(SCorrectionAbandonneeTable, v->ClassName(), GetClassXi(), NombreMaximalCorrections)));
                ChainerErreurEtDetruireErreurFille(ATexte, abandon);
                break;
            }
            ++AOptions.NombreCorrections;
            ComPtr<IErreur> correction;
            TSuiviSuppressions suivi(FBaseXi);
            v->Corriger(AOptions, correction);
            ChainerErreurEtDetruireErreurFille(ATexte, correction);
            suivi.Chainer(ATexte);
        }
        if (AOptions.GetArretDemande() && AOptions.Contient(OV_ArretSurErreur)) return;
    }
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerificateur, uint32_t& AValeurMax,
                                             int32_t& ARang) const {
    for (size_t i = 0; i < FVerificateursArticles.size(); ++i) {
        TVerificationArticle* v = FVerificateursArticles[i].get();
        if (v->FTickCount <= AValeurMax) continue;
        AVerificateur = v;
        AValeurMax = v->FTickCount;
        ARang = int32_t(i + 1);
    }
}

// Correcting one table --------------------------------------------------------------------------

void TVerificateurTable::CorrigerUnitaire(const TDescripteur* AClasse, TBaseXi* ABaseXi,
                                          TXiClientServeur_* AXi, ComPtr<IErreur>& AErreurMere,
                                          std::vector<TVerificationUnitaire*> AVerifications) {
    std::unique_ptr<TVerificateurTable> verificateur;
    try {
        verificateur = Creer(AClasse, ABaseXi, AVerifications.empty(), AXi);
    } catch (...) {
        for (TVerificationUnitaire* v : AVerifications) delete v;
        throw;
    }
    for (size_t i = 0; i < AVerifications.size(); ++i) {
        try {
            verificateur->AjouterVerificationUnitaire(AVerifications[i]);
        } catch (...) {
            for (size_t j = i + 1; j < AVerifications.size(); ++j) delete AVerifications[j];
            throw;
        }
    }
    ComPtr<IOptionsVerification> options =
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
    TDictionnaireNumerosEnErreur enErreur;
    ComPtr<IErreur> references, regles;
    verificateur->VerifierReferencements(options.get(), &enErreur, references);
    verificateur->VerifierSpecifiques(options.get(), enErreur[verificateur->GetClassXi()], regles);
    ComPtr<IErreur> resultat = references;
    if (resultat)
        AjouterErreurResultat(regles.get(), resultat, u"CORRIGER UNITAIRE : " + verificateur->ClassName());
    else
        resultat = regles;
    AjouterErreurResultat(resultat.get(), AErreurMere, u"RÉSUMÉ CORRECTIONS");
}
