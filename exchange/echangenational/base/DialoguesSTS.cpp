#include "exchange/echangenational/DialoguesSTS.h"

#include "exchange/nationalbuild/ServiceExigeGEP.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"

namespace echange_national {

bool TDialoguesSTSSansFenetre::ChoisirFichier(const String&, const String&, String& AChemin) {
    AChemin = Fichier;
    return !Fichier.empty();
}

bool TDialoguesSTSSansFenetre::ChoisirFichierProfesseurs(const String&, bool AMiseAJourPossible, String& AChemin,
                                                        uint8_t& AModeRecuperation) {
    // Asked again after the selection message: headless, the same empty choice would come back.
    if (ModeRecuperation == 0 && !Messages.empty()) return false;
    AChemin = Fichier;
    AModeRecuperation = ModeRecuperation;
    if (!AMiseAJourPossible) AModeRecuperation &= uint8_t(~recuperation_professeurs::MettreAJour);
    return !Fichier.empty();
}

bool TDialoguesSTSSansFenetre::Confirmer(const String& AMessage) {
    Questions.push_back(AMessage);
    return Reponse;
}

bool TDialoguesSTSSansFenetre::ChoisirDonneesAImporter(bool AModeProEco, uint8_t& AChoix) {
    AChoix = Choix;
    if (AModeProEco) AChoix &= uint8_t(~choix_import_sts::MEF);
    return Reponse;
}

bool TDialoguesSTSSansFenetre::SaisirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String&,
                                                   String& ANom, String& ANumero, uint32_t& AGenre) {
    ++Saisies;
    // The entry takes at most 8 characters of a number; Valider needs a name and a number.
    const String numero = NumeroEtablissement.substr(0, 8);
    if (AEtablissementBase == 0) {
        if (!NomEtablissement.empty()) ANom = NomEtablissement;
        ANumero = numero;
        AGenre = GenreEtablissement;
        return !ANom.empty() && !ANumero.empty();
    }
    // The main establishment's form writes what it shows into the base itself.
    TypeEtablissement etablissement;
    if (!ABase || !ABase->RequetesEtablissementBase()->LireEtablissement(AEtablissementBase, etablissement))
        return false;
    ANom = NomEtablissement.empty() ? etablissement.Nom : NomEtablissement;
    ANumero = numero;
    AGenre = GenreEtablissement != 0 ? GenreEtablissement : etablissement.NumeroGenreEtablissement;
    if (ANom.empty() || ANumero.empty()) return false;
    const uint32_t n = ABase->RequetesEtablissementBase()->NumeroEtablissementDeBase(AEtablissementBase);
    ComPtr<IServiceEtablissement> service = ServiceExigeGEP<IServiceEtablissement>(ABase);
    const auto appel = [](auto&& AAppel) {
        try {
            AAppel();
        } catch (const Exception&) {
        }
    };
    appel([&] { service->ModifierNom(n, ANom); });
    appel([&] { service->ModifierGenreEtablissement(n, AGenre); });
    appel([&] { service->ModifierNumeroRNE(n, ANumero); });
    return true;
}

void TDialoguesSTSSansFenetre::AfficherMessage(const String& AMessage, const String& ATitre) {
    Messages.emplace_back(AMessage, ATitre);
}

void TDialoguesSTSSansFenetre::AfficherRapport(const String& ATitre, const std::vector<String>& ALignes) {
    TitreRapport = ATitre;
    Rapport = ALignes;
}

String TDialoguesSTSSansFenetre::ValeurMemorisee(const String& ACle) {
    for (const auto& [cle, valeur] : Memoire)
        if (cle == ACle) return valeur;
    return String();
}

void TDialoguesSTSSansFenetre::Memoriser(const String& ACle, const String& AValeur) {
    for (auto& [cle, valeur] : Memoire)
        if (cle == ACle) {
            valeur = AValeur;
            return;
        }
    Memoire.emplace_back(ACle, AValeur);
}

} // namespace echange_national
