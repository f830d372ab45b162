object ConfirmationPbGepAffectationEleveGroupe: TVqTraductionEditeur
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}'#10'\pard' +
    ' Des \''e9l\''e8ves n''ont pas pu \''eatre plac\''e9s dans certains g' +
    'roupes : ils n''appartiennent pas \''e0 une seule partie de leur cl' +
    'asse.\par'#10'\pard Voulez-vous marquer ces groupes comme ayant un pro' +
    'bl\''e8me d''affectation ?\par'#10'}'
  Titre = 'Affectation des '#233'l'#232'ves aux groupes'
  LargeurEditeur = 400
  HauteurEditeur = 90
  Confirmation.Possible = True
  Confirmation.Boutons = [VqBYes, VqBNo]
  TypeCourant = VqConfirmation
end
