#include "declarations/ErreursLienParties.h"

#include "declarations/IdentsErreurs.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/ContexteSerialisation.h"

TLX_CLASS_IMPL(EErreurLienParties)
TLX_CLASS_IMPL(EErreurLienPartiesMemePartie)
TLX_CLASS_IMPL(EErreurLienPartiespasMemeClasse)
TLX_CLASS_IMPL(EErreurLienPartiesGAEV)
TLX_CLASS_IMPL(EErreurLienPartiesGroupeCommun)
TLX_CLASS_IMPL(EErreurLienPartiesCours)
TLX_CLASS_IMPL(EErreurLienPartiesCoursNormauxCommuns)
TLX_CLASS_IMPL(EErreurLienPartiesCoursNormauxSimultannes)
TLX_CLASS_IMPL(EErreurLienPartiesCoursSubstitutsCommuns)
TLX_CLASS_IMPL(EErreurLienPartiesCoursSubstitutsSimultannes)
TLX_CLASS_IMPL(EErreurSuppressionLienPartiesGAEV)
TLX_CLASS_IMPL(EErreurSuppressionLienPartiesElevesCommuns)
TLX_CLASS_IMPL(EErreurLienPartiesObligatoireSansElevesCommuns)
TLX_CLASS_IMPL(EErreurLienPartiesInexistants)
TLX_CLASS_IMPL(EErreurLienPartiesAsymetrique)
TLX_CLASS_IMPL(EErreurLienPartiesTropLiens)
TLX_CLASS_IMPL(EErreurComposanteGroupe)
TLX_CLASS_IMPL(EErreurGroupeComposanteMauvaisGenre)
TLX_CLASS_IMPL(EErreurGroupeComposanteDansGroupe)
TLX_CLASS_IMPL(EErreurGroupeComposanteLieeGroupe)
TLX_CLASS_IMPL(EErreurGroupeComposanteIncompatibleGAEV)
TLX_CLASS_IMPL(EErreurGroupeComposanteCoursNormaux)
TLX_CLASS_IMPL(EErreurGroupeComposanteSubstituts)
TLX_CLASS_IMPL(EOrdrePlusPetitQueUn)

namespace {

// Readable by class name from a reply, in this order.
struct TDeclarationErreursLienParties {
    TDeclarationErreursLienParties() {
        for (TClasseExceptionSerialisable c : {
                 &EErreurLienParties::ClassInfo, &EErreurLienPartiesMemePartie::ClassInfo,
                 &EErreurLienPartiespasMemeClasse::ClassInfo, &EErreurLienPartiesGAEV::ClassInfo,
                 &EErreurLienPartiesGroupeCommun::ClassInfo, &EErreurLienPartiesCours::ClassInfo,
                 &EErreurLienPartiesCoursNormauxCommuns::ClassInfo,
                 &EErreurLienPartiesCoursNormauxSimultannes::ClassInfo,
                 &EErreurLienPartiesCoursSubstitutsCommuns::ClassInfo,
                 &EErreurLienPartiesCoursSubstitutsSimultannes::ClassInfo,
                 &EErreurSuppressionLienPartiesGAEV::ClassInfo,
                 &EErreurSuppressionLienPartiesElevesCommuns::ClassInfo,
                 &EErreurLienPartiesObligatoireSansElevesCommuns::ClassInfo,
                 &EErreurLienPartiesInexistants::ClassInfo, &EErreurLienPartiesAsymetrique::ClassInfo,
                 &EErreurLienPartiesTropLiens::ClassInfo, &EErreurComposanteGroupe::ClassInfo,
                 &EErreurGroupeComposanteMauvaisGenre::ClassInfo, &EErreurGroupeComposanteDansGroupe::ClassInfo,
                 &EErreurGroupeComposanteLieeGroupe::ClassInfo,
                 &EErreurGroupeComposanteIncompatibleGAEV::ClassInfo,
                 &EErreurGroupeComposanteCoursNormaux::ClassInfo, &EErreurGroupeComposanteSubstituts::ClassInfo,
                 &EOrdrePlusPetitQueUn::ClassInfo})
            c->DeclarerMetaInfoClasse();
    }
} g_declarationErreursLienParties;

} // namespace

EErreurLienParties::EErreurLienParties(TXiClientServeur_* ATablePartie, uint32_t ANumeroPartie1,
                                       uint32_t ANumeroPartie2, const String& AMessage)
    : EExceptionSerialisable(Format(u"%s (%u et %u)", AMessage, ANumeroPartie1, ANumeroPartie2)),
      FTablePartie(ATablePartie), FPartie1(ANumeroPartie1), FPartie2(ANumeroPartie2) {}

void EErreurLienParties::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(idents_erreurs::NomStockeTable(FTablePartie));
    idents_erreurs::EcrireIdent(AFormateur, FTablePartie, FPartie1);
    idents_erreurs::EcrireIdent(AFormateur, FTablePartie, FPartie2);
}

void EErreurLienParties::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FTablePartie = idents_erreurs::TableStockee(AFormateur);
    FPartie1 = idents_erreurs::LireNumero(AFormateur, FTablePartie);
    FPartie2 = idents_erreurs::LireNumero(AFormateur, FTablePartie);
}

EErreurLienPartiesMemePartie::EErreurLienPartiesMemePartie(TXiClientServeur_* ATablePartie, uint32_t ANumeroPartie)
    : EErreurLienParties(ATablePartie, ANumeroPartie, ANumeroPartie, u"Impossible de lier une partie avec elle-même") {}

#define TLX_ERREUR_LIEN_PARTIES_IMPL_(Classe, Texte)                                                         \
    Classe::Classe(TXiClientServeur_* ATablePartie, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2)         \
        : EErreurLienParties(ATablePartie, ANumeroPartie1, ANumeroPartie2, Texte) {}
TLX_ERREUR_LIEN_PARTIES_IMPL_(EErreurLienPartiespasMemeClasse, u"Impossible de liées des parties de classes différentes")
TLX_ERREUR_LIEN_PARTIES_IMPL_(EErreurLienPartiesGAEV, u"On ne peut pas lier 2 parties GAEV d'une même partition")
TLX_ERREUR_LIEN_PARTIES_IMPL_(EErreurSuppressionLienPartiesGAEV,
                              u"Impossible de supprimer ou rendre non obligatoire un lien d'une partie GAEV avec une "
                              u"autre partie de sa classe (hors partition)")
TLX_ERREUR_LIEN_PARTIES_IMPL_(EErreurSuppressionLienPartiesElevesCommuns,
                              u"Impossible de supprimer ou rendre non obligatoire un lien entre parties ayant des "
                              u"élèves en commun")
TLX_ERREUR_LIEN_PARTIES_IMPL_(EErreurLienPartiesObligatoireSansElevesCommuns,
                              u"2 parties non GAEV ne doivent pas avoir de lien obligatoire si elles n'ont aucun "
                              u"élève en commun ou si on ne gère pas les élèves")
TLX_ERREUR_LIEN_PARTIES_IMPL_(EErreurLienPartiesInexistants,
                              u"Les 2 parties ne sont pas liées, cette exception peut être ignorée")
TLX_ERREUR_LIEN_PARTIES_IMPL_(EErreurLienPartiesAsymetrique, u"Le lien entre les parties ne sont pas symétriques")
TLX_ERREUR_LIEN_PARTIES_IMPL_(EErreurLienPartiesTropLiens, u"Trop de liens entre les parties")

EErreurLienPartiesGroupeCommun::EErreurLienPartiesGroupeCommun(TXiClientServeur_* ATablePartie,
                                                               TXiClientServeur_* ATableGroupe,
                                                               uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                               std::span<const uint32_t> AGroupes)
    : EErreurLienParties(ATablePartie, ANumeroPartie1, ANumeroPartie2,
                         u"Impossible de lier des parties ayant des groupes communs"),
      FTableGroupe(ATableGroupe), GroupesGenants(AGroupes.begin(), AGroupes.end()) {}

void EErreurLienPartiesGroupeCommun::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurLienParties::Serialiser(AFormateur, AFormat);
    idents_erreurs::EcrireNumeros(AFormateur, FTableGroupe, GroupesGenants);
}

void EErreurLienPartiesGroupeCommun::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurLienParties::Deserialiser(AFormateur, AFormat);
    idents_erreurs::LireNumeros(AFormateur, FTableGroupe, GroupesGenants);
}

EErreurLienPartiesCours::EErreurLienPartiesCours(TXiClientServeur_* ATablePartie, TXiClientServeur_* ATableCours,
                                                 const String& AMessage, uint32_t ANumeroPartie1,
                                                 uint32_t ANumeroPartie2, std::span<const uint32_t> ACours)
    : EErreurLienParties(ATablePartie, ANumeroPartie1, ANumeroPartie2, AMessage), FTableCours(ATableCours),
      CoursGenants(ACours.begin(), ACours.end()) {}

void EErreurLienPartiesCours::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurLienParties::Serialiser(AFormateur, AFormat);
    idents_erreurs::EcrireNumeros(AFormateur, FTableCours, CoursGenants);
}

void EErreurLienPartiesCours::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurLienParties::Deserialiser(AFormateur, AFormat);
    idents_erreurs::LireNumeros(AFormateur, FTableCours, CoursGenants);
}

#define TLX_ERREUR_LIEN_PARTIES_COURS_IMPL_(Classe, Texte)                                                   \
    Classe::Classe(TXiClientServeur_* ATablePartie, TXiClientServeur_* ATableCours, uint32_t ANumeroPartie1,  \
                   uint32_t ANumeroPartie2, std::span<const uint32_t> ACours)                                 \
        : EErreurLienPartiesCours(ATablePartie, ATableCours, Texte, ANumeroPartie1, ANumeroPartie2, ACours) {}
TLX_ERREUR_LIEN_PARTIES_COURS_IMPL_(EErreurLienPartiesCoursNormauxCommuns,
                                    u"Impossible de lier deux parties ayant des cours en commun")
TLX_ERREUR_LIEN_PARTIES_COURS_IMPL_(EErreurLienPartiesCoursNormauxSimultannes,
                                    u"Impossible de lier deux parties ayant des cours en même temps")
TLX_ERREUR_LIEN_PARTIES_COURS_IMPL_(EErreurLienPartiesCoursSubstitutsCommuns,
                                    u"Impossible de lier deux parties ayant des cours de substitution en commun")
TLX_ERREUR_LIEN_PARTIES_COURS_IMPL_(EErreurLienPartiesCoursSubstitutsSimultannes,
                                    u"Impossible de lier deux parties ayant des cours de substitution en même "
                                    u"temps, ou un cours de substitution en même temps qu'un cours normal")
