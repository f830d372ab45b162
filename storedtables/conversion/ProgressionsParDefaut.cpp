#include "storedtables/conversion/ProgressionsParDefaut.h"

#include "foundation/rtl/Exceptions.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>
#include <vector>

namespace {

// Ascending; the empty teacher number left out. None when a teacher is the reserved empty one,
// whom no progression may name: the service then gets nothing, as a refused link would leave it.
std::vector<uint32_t> ProfesseursTries(TBaseXiBrv& ABase, uint32_t AService) {
    std::vector<uint32_t> professeurs;
    const uint32_t reserve = ABase.XiProfesseur()->NumeroProfesseurReserve();
    for (uint32_t professeur : ABase.XiService()->ProfesseursDuService(AService)) {
        if (reserve != 0 && professeur == reserve) return {};
        if (professeur != 0) professeurs.push_back(professeur);
    }
    std::sort(professeurs.begin(), professeurs.end());
    return professeurs;
}

bool ProgressionPartagee(TXiRelationProgressionProfesseur& ALiens, const std::vector<uint32_t>& AProfesseurs,
                         uint32_t ANiveau, uint32_t AMatiere) {
    for (uint32_t progression :
         ALiens.ProgressionsDuProfesseurPourNiveauEtMatiere(AProfesseurs.front(), ANiveau, AMatiere)) {
        std::vector<uint32_t> siens = ALiens.ProfesseursDeLaProgression(progression);
        std::sort(siens.begin(), siens.end());
        if (siens == AProfesseurs) return true;
    }
    return false;
}

TypeCreationProgressionParDefaut& CreationProgressionParDefaut() {
    static TypeCreationProgressionParDefaut creation = nullptr;
    return creation;
}

} // namespace

void InstallerCreationProgressionParDefaut(TypeCreationProgressionParDefaut ACreation) {
    CreationProgressionParDefaut() = ACreation;
}

uint32_t CreerProgressionParDefautDuService(TBaseXiBrv& ABase, uint32_t AService) {
    if (CreationProgressionParDefaut()) {
        uint32_t creee = 0;
        try {
            if (CreationProgressionParDefaut()(ABase, AService, creee)) return creee;
        } catch (const Exception&) {
            return 0;
        }
    }
    TXiService* services = ABase.XiService();
    TXiProgression* progressions = ABase.XiProgression();
    TXiRelationProgressionProfesseur* liens = ABase.XiRelationProgressionProfesseur();
    if (!services || !progressions || !liens || !services->Existe(AService)) return 0;
    const std::vector<uint32_t> professeurs = ProfesseursTries(ABase, AService);
    if (professeurs.empty()) return 0;
    const uint32_t niveau = ABase.RequetesServiceNotation()->NiveauDuService(AService);
    const uint32_t matiere = services->NumeroMatiereDuService(AService);
    if (niveau == 0 || matiere == 0) return 0;
    if (ProgressionPartagee(*liens, professeurs, niveau, matiere)) return 0;

    uint32_t creee = 0;
    const bool faite = ExecuterDansTransactionPropre(&ABase, [&] {
        TypeProgression progression;
        progressions->RemplirArticleDefaut(progression);
        progression.Titre = ABase.XiNiveau()->LibelleNiveau(niveau, false) + u" - " +
                            ABase.XiMatiere()->GetLibelle(matiere);
        progression.NumeroNiveau = niveau;
        progression.NumeroMatiere = matiere;
        const uint32_t numero = progressions->CreerArticle(progression);
        for (uint32_t professeur : professeurs) {
            TypeRelationProgressionProfesseur lien;
            liens->RemplirArticleDefaut(lien);
            lien.NumeroProgression = numero;
            lien.NumeroProfesseur = professeur;
            liens->CreerArticle(lien);
        }
        creee = numero;
    });
    return faite ? creee : 0;
}

void CreerProgressionsParDefaut(TBaseXiBrv& ABase) {
    if (!ABase.XiService()) return;
    for (uint32_t service : ABase.XiService()->NumerosServicesDuGenre(GS_Matiere))
        CreerProgressionParDefautDuService(ABase, service);
}
