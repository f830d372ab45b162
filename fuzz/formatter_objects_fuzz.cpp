// The binary formatters reading objects, as orders and files carry them: after the byte that
// chooses the formatter (Formateurs.h; bits 4-5 choose the serialisation mode: complete,
// elements, journal commands), the stream holds objects, each its class identity then its
// contents, until it ends. Any class of the program's registry may be named: result trees,
// serialisable exceptions, typed parameters and arrays, commands... What is read is used as
// its reader would (texts of result trees, raising exceptions) and freed.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/ResultatBase.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/Parametres.h"
#include "foundation/serialisation/Resultat.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/Formateurs.h"

#include <memory>

namespace {

TypeClasseFormatSerialisation Mode(uint8_t AChoix) {
    const TypeClasseFormatSerialisation modes[] = {&TFSComplet::ClassInfo, &TFSElements::ClassInfo,
                                                   &TFSFichierCommandes::ClassInfo, &TFSComplet::ClassInfo};
    return modes[(AChoix >> 4) & 3];
}

// What the readers of an object do with it.
void Utiliser(TObject* AObjet) {
    if (auto resultat = SupportsObjet<IResultat>(AObjet)) {
        TexteResultats(resultat.get(), true, u"\n");
        IResultats tous;
        resultat->GetTousResultats(tous);
    }
    if (auto* exception = dynamic_cast<EResultat*>(AObjet)) {
        try {
            if (exception->Resultat()) exception->Resultat()->Declencher();
        } catch (const Exception&) {
        }
    }
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(formatter_objects)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    TPointerStream flux(AData + 1, int64_t(ATaille - 1));
    auto f = CreerFormateur(AData[0], &flux);
    const TypeClasseFormatSerialisation mode = Mode(AData[0]);
    try {
        while (flux.Position() < flux.Size()) {
            const int64_t position = flux.Position();
            std::unique_ptr<TObject> objet(f->ReadObject(mode));
            Utiliser(objet.get());
            if (flux.Position() == position) break;
        }
    } catch (const Exception&) {
    }
    return 0;
}

// Objects written by the formatters, in every mode.
void TLX_FUZZ_GRAINES(formatter_objects)(std::vector<TGraine>& AGraines) {
    ComPtr<IResultat> arbre(new TResultat);
    ComPtr<IResultat> erreur(new TErreur(u"Erreur lecture base"));
    arbre->AjouterResultat(erreur.get());
    erreur->AjouterResultat(ComPtr<IResultat>(new TErreurAnnulation(u"annulé")).get());
    erreur->AjouterResultat(ComPtr<IResultat>(new TErreurStatut(u"conflit", 0x44)).get());
    arbre->AjouterResultat(ComPtr<IResultat>(new TResultatAvecTitre).get());
    for (ComPtr<IResultat> base :
         {ComPtr<IResultat>(new TResultatBaseCreationImpossible(nullptr, u"ELEVES", u"Nom")),
          ComPtr<IResultat>(new TResultatBaseModificationImpossible(nullptr, u"ELEVES", u"")),
          ComPtr<IResultat>(new TResultatBaseSuppressionImpossible(nullptr, u"ELEVES")),
          ComPtr<IResultat>(new TResultatBaseArticleParDefaut(nullptr, u"ELEVES"))})
        arbre->AjouterResultat(base.get());
    EResultat exception(erreur.get());
    EExceptionAbandonLecture abandon(ErreurInconnue, arbre.get());
    EExceptionLectureStream lectureFlux(erreur.get());
    EResultatAnnulation annulation(ComPtr<IResultat>(new TErreurAnnulation(u"stop")).get());
    EExceptionSerialisable simple(u"message");
    TypeDomaine domaine;
    domaine.FromString(u"[1..5,8]");
    // Parameters are counted, arrays owned.
    const ComPtr<ICustomParametre> parametres[] = {
        ComPtr<ICustomParametre>(new TParametreBooleen(u"B", true)),
        ComPtr<ICustomParametre>(new TParametreCardinal(u"C", 4000000000u)),
        ComPtr<ICustomParametre>(new TParametreDateTime(u"D", TDateTime(41155.5))),
        ComPtr<ICustomParametre>(new TParametreDomaine(u"S", domaine)),
        ComPtr<ICustomParametre>(new TParametreInt64(u"L", int64_t(1) << 40)),
        ComPtr<ICustomParametre>(new TParametreInteger(u"N", -5)),
        ComPtr<ICustomParametre>(new TParametreReal(u"R", 2.5)),
        ComPtr<ICustomParametre>(new TParametreString(u"T", u"texte é")),
    };
    TArrayOfString noms(0, 10);
    noms.Ajouter(u"b");
    noms.Ajouter(u"a");

    for (int choix = 0; choix < 2 * 3 * 2; ++choix) {
        const bool avecTaille = choix & 1;
        const int mode = (choix >> 1) % 3, encodage = choix / 6;
        const uint8_t octet = ChoixFormateur(avecTaille, true, encodage, mode);
        TMemoryStream flux;
        auto f = CreerFormateur(octet, &flux);
        f->WriteInterface(arbre.get(), Mode(octet));
        f->WriteObject(&exception, Mode(octet));
        f->WriteObject(&annulation, Mode(octet));
        f->WriteObject(&simple, Mode(octet));
        f->WriteObject(&abandon, Mode(octet));
        f->WriteObject(&lectureFlux, Mode(octet));
        for (const auto& parametre : parametres) f->WriteInterface(parametre.get(), Mode(octet));
        f->WriteObject(&noms, Mode(octet));
        f->WriteObject(nullptr, Mode(octet));
        TBytes octets = Contenu(flux);
        octets.insert(octets.begin(), octet);
        AGraines.push_back({"objets-" + std::to_string(choix), octets});
    }
}
