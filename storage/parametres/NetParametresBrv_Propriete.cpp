// "PROP": string tag | 4 x date-time: last modification, last SMS update, declaration to the
// data-protection authority, its receipt | 4 x string: the two identifiers of the base, the
// name of its file, its identity card (XML text).

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresPropriete, TParametresPropriete)

void TNetParametresPropriete::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    if (TNetBase* base = NetBase()) {
        // The card names the base file, without folder or extension, as the base of origin; a
        // copy written for a base (a backup, an archive, a working copy) names that base, so
        // that it is matched to its base and not to the temporary name it was written under.
        const TNetBase* origine = base->Source() ? base->Source() : base;
        const String nom = ChangeFileExt(ExtractFileName(origine->NomFichier()), u"");
        FParametresBloc->PreparerEcriture(BaseXi(), nom,
                                          base->Modes().Contains(etats_netbase::SansIdentifiant));
    }
    const TParametresPropriete::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteDateTime(v.DateDerniereModification);
    AFormateur->WriteDateTime(v.DateDerniereMAJSMS);
    AFormateur->WriteDateTime(v.DateCNIL);
    AFormateur->WriteDateTime(v.DateReceptCNIL);
    AFormateur->WriteString(v.Identificateur1);
    AFormateur->WriteString(v.Identificateur2);
    AFormateur->WriteString(v.NomFichier);
    AFormateur->WriteString(v.CarteIdentite);
}

void TNetParametresPropriete::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresPropriete::TValeurs v;
    AFormateur->ReadDateTime(v.DateDerniereModification);
    AFormateur->ReadDateTime(v.DateDerniereMAJSMS);
    AFormateur->ReadDateTime(v.DateCNIL);
    AFormateur->ReadDateTime(v.DateReceptCNIL);
    v.Identificateur1 = LireChaine(AFormateur);
    v.Identificateur2 = LireChaine(AFormateur);
    v.NomFichier = LireChaine(AFormateur);
    v.CarteIdentite = LireChaine(AFormateur);
    FParametresBloc->DefinirValeurs(v);
}
