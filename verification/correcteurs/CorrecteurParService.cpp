#include "verification/correcteurs/CorrecteurParService.h"

#include "data/xi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/internships/ServicesStages.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TCorrecteurParService)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantDEleve)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantDInspecteur)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantDeMaitreDeStage)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantDePersonnel)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantDeProfesseur)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantENTDeProfesseur)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantKelvoraDeProfesseur)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantDeResponsable)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantENTDeResponsable)
TLX_CLASS_IMPL(TCorrecteurContraintesDeProfesseur)
TLX_CLASS_IMPL(TCorrecteurContraintesDeClasse)

namespace correcteur_par_service {

template <class I>
ComPtr<I> Service(TBaseXi* ABase) {
    ComPtr<I> service = ABase->GetService<I>();
    if (!service) throw Exception(u"Service indisponible");
    return service;
}

} // namespace correcteur_par_service

void TCorrecteurParService::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const char16_t* texte = u"Modification article effectuée";
    try {
        if (!Appeler(ANumeroArticle)) return;
    } catch (const Exception&) {
        texte = u"Modification article impossible";
    }
    AResultat = new TErreur(Format(u"%s (Table %s ArticleNumero %d)", texte, FXiObj->ClassName(), ANumeroArticle));
}

bool TCorrecteurParService::GenreDuChamp(TypeGenreAuthentifiant& AGenre) const {
    if (FNomChamp == u"NumeroAuthentifiant")
        AGenre = GAut_Brivel;
    else if (FNomChamp == u"NumeroAuthentifiantENT")
        AGenre = GAut_ENT;
    else if (FNomChamp == u"NumeroAuthentifiantKelvora")
        AGenre = GAut_Kelvora;
    else
        return false;
    return true;
}

template <class I>
bool TCorrecteurAuthentifiantDePersonne<I>::Appeler(uint32_t ANumeroArticle) {
    TypeGenreAuthentifiant genre;
    if (!GenreDuChamp(genre)) return false;
    correcteur_par_service::Service<I>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, genre);
    return true;
}

template class TCorrecteurAuthentifiantDePersonne<IServiceEleve>;
template class TCorrecteurAuthentifiantDePersonne<IServiceInspecteurPedagogique>;
template class TCorrecteurAuthentifiantDePersonne<IServiceMaitreDeStage>;
template class TCorrecteurAuthentifiantDePersonne<IServicePersonnel>;
template class TCorrecteurAuthentifiantDePersonne<IServiceProfesseur>;

bool TCorrecteurAuthentifiantDeResponsable::Appeler(uint32_t ANumeroArticle) {
    correcteur_par_service::Service<IServiceResponsable>(FBaseXi)->AffecterAuthentifiantParDefaut(ANumeroArticle);
    return true;
}

bool TCorrecteurAuthentifiantENTDeResponsable::Appeler(uint32_t ANumeroArticle) {
    correcteur_par_service::Service<IServiceResponsable>(FBaseXi)->AffecterAuthentifiantENTParDefaut(ANumeroArticle);
    return true;
}

bool TCorrecteurContraintesDeProfesseur::Appeler(uint32_t ANumeroArticle) {
    correcteur_par_service::Service<IServiceProfesseur>(FBaseXi)->AffecterContraintesInitiales(ANumeroArticle);
    return true;
}

bool TCorrecteurContraintesDeClasse::Appeler(uint32_t ANumeroArticle) {
    correcteur_par_service::Service<IServiceClasse>(FBaseXi)->AffecterContraintesInitiales(ANumeroArticle);
    return true;
}
