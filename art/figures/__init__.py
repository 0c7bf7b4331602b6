"""What the soldiers share: faces, gear, rigs and their clips. Each kind is a short script in art/models/.

Everything that is red on an enemy comes from the team slot, so no figure wears a fixed red.
"""

TIERS = (1, 2, 3)


def by_tier(tier, *choices):
    """The first, second or third choice."""
    return choices[tier - 1]
