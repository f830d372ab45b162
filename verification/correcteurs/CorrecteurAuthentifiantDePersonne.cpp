#include "verification/correcteurs/CorrecteurAuthentifiantDePersonne.h"

#include "data/xi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "declarations/internships/ServicesStages.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TCorrecteurAuthentifiantDEleve)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantDInspecteur)
TLX_CLASS_IMPL(TCorrecteurAuthentifiantDeMaitreDeStage)

template <class I>
void TCorrecteurAuthentifiantDePersonne<I>::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeGenreAuthentifiant genre;
    if (FNomChamp == u"NumeroAuthentifiant")
        genre = GAut_Brivel;
    else if (FNomChamp == u"NumeroAuthentifiantENT")
        genre = GAut_ENT;
    else
        return;
    const char16_t* texte = u"Modification article effectuée";
    try {
        ComPtr<I> service = FBaseXi->GetService<I>();
        if (!service) throw Exception(u"Service indisponible");
        service->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, genre);
    } catch (const Exception&) {
        texte = u"Modification article impossible";
    }
    AResultat = new TErreur(Format(u"%s (Table %s ArticleNumero %d)", texte, FXiObj->ClassName(), ANumeroArticle));
}

template class TCorrecteurAuthentifiantDePersonne<IServiceEleve>;
template class TCorrecteurAuthentifiantDePersonne<IServiceInspecteurPedagogique>;
template class TCorrecteurAuthentifiantDePersonne<IServiceMaitreDeStage>;
