// Saving a base under another name, or a copy of it: a working copy of the base opens the
// target and writes the base through it; the companion files follow.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/FichiersAnnexes.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "foundation/files/DisqueInfos.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/serialisation/Erreur.h"

using namespace netbase_messages;

void TNetBase::EnregistrerUneCopieSous(const String& ACible, ComPtr<IResultat>& AResultat,
                                       bool ASupprimerHomonymes, const TypeOptionsFichiersAnnexes& AAnnexes) {
    AResultat = nullptr;
    try {
        const String cible = ExpandFileName(ACible);
        if (AnsiSameText(cible, FNomFichier)) {
            AResultat = NouvelleErreur(SCopieMemeFichier);
            return;
        }
        if (const String motif = MotifNomBaseRefuse(cible); !motif.empty()) {
            AResultat = NouvelleErreur(motif);
            return;
        }
        String message;
        TDisqueInfos::GetStatutDisque(cible, &message);
        if (!message.empty()) {
            AResultat = NouvelleErreur(message);
            return;
        }
        try {
            for (auto& controleur : FControleursPreEcriture) controleur->Controler();
        } catch (const EExceptionControlePreEcriture& e) {
            AResultat = NouvelleErreur(e.Message());
            return;
        }

        std::unique_ptr<TNetBase> copie = CreerCopieDeTravail();
        IFichierNetBase* fichier = copie->Fichier();
        if (!fichier) throw EExceptionEcritureFichier(NouvelleErreur(SErreurEcritureBase).get());
        if (!copie->SetNomFichier(cible, false))
            throw EExceptionEcritureFichier(NouvelleErreur(SErreurEcritureBase).get());
        if (ASupprimerHomonymes && !copie->SupprimerFichiersHomonymes()) {
            AResultat = NouvelleErreur(SSuppressionHomonymes);
            return;
        }
        ComPtr<IResultat> resultat;
        fichier->Creer(2, resultat);
        if (resultat) {
            AResultat = resultat;
            return;
        }
        // The target now holds the start of a new image: a write that fails takes it away rather
        // than leave a file that looks like a base.
        const String nomCopie = fichier->GetNom();
        try {
            copie->TraiterEtape(evt_AvantEcritureBase, resultat);
            if (!resultat) fichier->EcrireTout(this, nullptr, resultat, false);
        } catch (...) {
            fichier->FermerFichier();
            TFile::Delete(nomCopie);
            throw;
        }
        fichier->FermerFichier();
        if (resultat) {
            TFile::Delete(nomCopie);
            AResultat = resultat;
            return;
        }
        copie.reset();

        if (FFichier && FFichier->GereFichiersAnnexes() && !FNomFichier.empty() &&
            !AnsiSameText(ChangeFileExt(cible, ExtractFileExt(FNomFichier)), FNomFichier)) {
            const auto annexes =
                ListerFichiersAnnexes(FNomFichier, AAnnexes.Extensions, FFichier.get(),
                                      AAnnexes.AvecFichiersUtilisateurs, AAnnexes.SaufListees);
            CopierFichiersBase(FNomFichier, cible, AResultat, false, annexes, nullptr);
        }
    } catch (const Exception& e) {
        AResultat = NouvelleErreur(e.Message());
    }
}

void TNetBase::EnregistrerSous(const TModesOuvertureFichier& AModes, IProgression* AProgression,
                               ComPtr<IResultat>& AResultat, IEcouteurModeOuverture* AEcouteur,
                               const TInfosFichierEnregistrerSous* AInfos) {
    AResultat = nullptr;
    std::unique_ptr<TNetBase> copie = CreerCopieDeTravail();
    const String ancienNom = FNomFichier;
    std::vector<String> annexes;
    if (!ancienNom.empty()) {
        std::vector<String> extensions;
        GetExtensionsAConserver(extensions);
        annexes = ListerFichiersAnnexes(ancienNom, extensions, FFichier.get(), false, false);
        if (AvecParametresUtilisateurs(true)) {
            const auto utilisateurs = ListerFichiersAnnexes(ancienNom, {}, FFichier.get(), true, false);
            annexes.insert(annexes.end(), utilisateurs.begin(), utilisateurs.end());
        }
    }
    copie->InclureEtat(etats_netbase::CopieTravail);
    const TModesOuvertureFichier modes = ModesOuParDefaut(AModes);
    const bool choixUtilisateur = !AInfos || AInfos->FChoixUtilisateur;

    try {
        String cible;
        bool autreFichier = false;
        for (;;) {
            if (choixUtilisateur) {
                if (!ChoisirFichier(AInfos ? AInfos->FInitialDir : String(), cible))
                    throw EExceptionAbandonUtilisateur(NouvelleErreur(u"").get());
            } else {
                cible = AInfos->FNomFichierControle;
            }
            cible = ExpandFileName(cible);
            autreFichier = !AnsiSameText(cible, FNomFichier);
            if (!autreFichier) break;
            if (const String motif = MotifNomBaseRefuse(cible); !motif.empty())
                throw EExceptionNet(NouvelleErreur(motif).get());
            try {
                const bool existait = TFile::Exists(cible);
                copie->SetNomFichier(cible, false);
                OuvrirOuEchouer(copie.get(), modes, AEcouteur);
                if (existait) {
                    copie->Fichier()->FermerFichier();
                    copie->SupprimerFichiersHomonymes();
                    OuvrirOuEchouer(copie.get(), modes, AEcouteur);
                }
                break;
            } catch (const Exception&) {
                if (!choixUtilisateur) throw;
            }
        }

        if (autreFichier) {
            InclureEtat(etats_netbase::EnregistrementSous);
            // The base keeps its own file object, with its blocks, and takes the open target.
            IFichierNetBase* fichierCopie = copie->Fichier();
            FFichier->FermerFichier();
            FFichier->SetFichierReseau(fichierCopie->GetFichierReseau());
            fichierCopie->SetFichierReseau(nullptr);
            FFichier->SetNom(cible);
            SetNomFichier(cible, true);
            FModeOuverture = copie->FModeOuverture;
        }
        Declencher(evt_DebutEnregistrerSous);
        Enregistrer(AProgression, AResultat);

        if (!ancienNom.empty() && autreFichier) {
            ComPtr<IResultat> resultat;
            CopierFichiersBase(ancienNom, cible, resultat, false, annexes, nullptr);
            AjouterResultatSous(AResultat, resultat.get(), SErreurEcritureBase);
            Declencher(evt_FinEnregistrerSous);
            ApresEnregistrerSous(ancienNom, AProgression);
        }
    } catch (...) {
        ExclureEtat(etats_netbase::EnregistrementSous);
        throw;
    }
    ExclureEtat(etats_netbase::EnregistrementSous);
}
